/*
 * Clears three capabilities from the calling thread's effective set on construction and puts the
 * saved set back on destruction; the permitted set stays as it is, which is what lets the
 * destructor raise them again.
 */
#include "FileAccessGuard.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace glyphdeck::test {
namespace {

constexpr unsigned kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool Capabilities(__user_cap_data_struct (&data)[2], bool set) {
  // Version 3 spreads each set over two structs, and pid 0 means the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

FileAccessGuard::FileAccessGuard() {
  __user_cap_data_struct data[2]{};
  if (!Capabilities(data, false))
    return;
  FSaved[0] = data[0].effective;
  FSaved[1] = data[1].effective;
  data[0].effective &= ~kOverrides;
  FChanged = Capabilities(data, true);
}

FileAccessGuard::~FileAccessGuard() {
  if (!FChanged)
    return;
  __user_cap_data_struct data[2]{};
  if (!Capabilities(data, false))
    return;
  data[0].effective = FSaved[0];
  data[1].effective = FSaved[1];
  Capabilities(data, true);
}

}  // namespace glyphdeck::test
