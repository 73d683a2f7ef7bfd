# Sourced by the benchmarks whose programs keep a session folder: runs a command with TMPDIR
# on a tmpfs, as a session's runtime folder is. That is the shared-memory tmpfs where the
# system has one, else a tmpfs of the command's own, mounted in a mount namespace that ends
# with it.
#
#   on_session_tmpfs COMMAND [ARGUMENT...]
on_session_tmpfs() {
  if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm "$@"
    return
  fi
  local folder status=0
  folder=$(mktemp -d "${TMPDIR:-/tmp}/glyphdeck-tmpfs-XXXXXX")
  unshare --user --map-root-user --mount bash -c \
    'mount -t tmpfs tmpfs "$1" && TMPDIR=$1 exec "${@:2}"' _ "$folder" "$@" || status=$?
  rmdir "$folder"
  return "$status"
}
