#include "iPseudoFileSystem.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <array>

namespace glyphdeck {
namespace {

// Some of these have no name in linux/magic.h.
constexpr unsigned long kConfigFsMagic = 0x62656570;
constexpr unsigned long kFuseCtlMagic = 0x65735543;
constexpr unsigned long kMqueueMagic = 0x19800202;

// devtmpfs reports tmpfs's type, which real files use too, so it is walked; it is finite, and
// its links into proc (/dev/fd) end there.
constexpr std::array kPseudoTypes = {
    static_cast<unsigned long>(PROC_SUPER_MAGIC),
    static_cast<unsigned long>(SYSFS_MAGIC),
    static_cast<unsigned long>(CGROUP_SUPER_MAGIC),
    static_cast<unsigned long>(CGROUP2_SUPER_MAGIC),
    static_cast<unsigned long>(DEBUGFS_MAGIC),
    static_cast<unsigned long>(TRACEFS_MAGIC),
    static_cast<unsigned long>(SECURITYFS_MAGIC),
    static_cast<unsigned long>(PSTOREFS_MAGIC),
    static_cast<unsigned long>(BPF_FS_MAGIC),
    static_cast<unsigned long>(EFIVARFS_MAGIC),
    static_cast<unsigned long>(DEVPTS_SUPER_MAGIC),
    static_cast<unsigned long>(BINFMTFS_MAGIC),
    static_cast<unsigned long>(SELINUX_MAGIC),
    static_cast<unsigned long>(SMACK_MAGIC),
    static_cast<unsigned long>(NSFS_MAGIC),
    static_cast<unsigned long>(RDTGROUP_SUPER_MAGIC),
    kConfigFsMagic,
    kFuseCtlMagic,
    kMqueueMagic,
};

}  // namespace

bool IsPseudoFileSystem(int folder) {
  struct statfs info {};
  if (::fstatfs(folder, &info) != 0)
    return false;
  return std::ranges::find(kPseudoTypes, static_cast<unsigned long>(info.f_type)) !=
         kPseudoTypes.end();
}

}  // namespace glyphdeck
