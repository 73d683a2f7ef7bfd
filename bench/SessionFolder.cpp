/*
 * Looks up the runtime folder's file system type with statfs and prints the result; a failed call
 * counts as no.
 */
#include "SessionFolder.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdio>
#include <string>

#include "platform/desktop/RuntimeFolder.h"

namespace glyphdeck::bench {

void PrintSessionFolder() {
  const std::string folder = RuntimeFolder();
  struct statfs fs {};
  const bool tmpfs = ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == TMPFS_MAGIC;
  std::printf("session folder %s on a tmpfs: %s\n", folder.c_str(), tmpfs ? "yes" : "no");
}

}  // namespace glyphdeck::bench
