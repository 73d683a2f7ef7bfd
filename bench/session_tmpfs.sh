# Sourced first by the benchmarks whose programs keep a session folder, before they change
# folder: runs the sourcing script again with XDG_RUNTIME_DIR on a private tmpfs, as a desktop
# session has it, unless it already has one. The programs put their isolated homes and session
# folders below XDG_RUNTIME_DIR when it is private (tests/support/IsolatedEnvironment).
#
#   source "$(dirname "$0")/session_tmpfs.sh"
#
# Without such an XDG_RUNTIME_DIR, root mounts a tmpfs of mode 0700 in a mount namespace that
# ends with the script, on a folder in the build folder (BUILD_DIR, default build). Other users
# cannot: in a user namespace the system's folders belong to an unmapped user, and the program
# refuses a session folder below folders of another user. They run on the disk, told so.

# True when no folder from the root down to this one can be changed by another user.
session_private_chain() {
  local path uid mode
  path=$(realpath -e "$1" 2>/dev/null) || return 1
  while :; do
    read -r uid mode < <(stat -c '%u %f' "$path") || return 1
    [ "$uid" = 0 ] || [ "$uid" = "$(id -u)" ] || return 1
    (((0x$mode & 8#022) == 0)) || return 1
    [ "$path" != / ] || return 0
    path=$(dirname "$path")
  done
}

# True when the folder is a tmpfs of this user's that only this user can open.
session_private_tmpfs() {
  [ -n "$1" ] && [ -d "$1" ] && [ "$(stat -f -c %T "$1")" = tmpfs ] &&
    [ "$(stat -c %u:%a "$1")" = "$(id -u):700" ] && session_private_chain "$1"
}

if ! session_private_tmpfs "${XDG_RUNTIME_DIR:-}"; then
  if [ "$(id -u)" != 0 ]; then
    echo "${0##*/}: XDG_RUNTIME_DIR is not a private tmpfs, and only root can mount one;" \
      "the session folder stays on the disk" >&2
  else
    session_build=${BUILD_DIR:-build}
    [[ $session_build == /* ]] || session_build=$(dirname "$0")/../$session_build
    mkdir -p "$session_build/bench"
    session_mount=$(mktemp -d "$(realpath "$session_build")/bench/session-tmpfs-XXXXXX")
    session_private_chain "$session_mount" ||
      { echo "${0##*/}: other users can change $session_mount" >&2 && exit 1; }
    session_status=0
    unshare --mount --propagation private bash -c \
      'mount -t tmpfs -o mode=0700 tmpfs "$1" && XDG_RUNTIME_DIR=$1 exec bash "${@:2}"' \
      _ "$session_mount" "$0" "$@" || session_status=$?
    rmdir "$session_mount"
    exit "$session_status"
  fi
fi
