#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is shown and idle,
# with an empty White list and with one of 30,000 existing files (ENTRIES changes the number),
# at each number of generated system fonts in SYSTEM_FONTS (default "0 4000 16000"), against a
# floor: a bare Qt window whose fonts name installed families, started and quit the same way,
# that reads the list file and lists each folder it names once on a thread while it builds, as
# the program loads its list. Each program runs
# once to warm up, then they take turns RUNS times (default 11), so that both meet the machine
# in the same state; the medians are compared. Everything runs with HOME and the XDG folders in
# temporary folders, the runtime folder on a tmpfs (session_tmpfs.sh). The line of 30,000
# entries and the most system fonts comes last.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
build=$BUILD_DIR
entries=${ENTRIES:-30000}
runs=${RUNS:-11}

# The home and the list's files on the disk, as users have them (not under /tmp: the
# program refuses a runtime folder below it), the runtime folder in the tmpfs of
# session_tmpfs.sh.
root=$(mktemp -d "$(cd "$build" && pwd)/glyphdeck-startup-XXXXXX")
runtime=$root
if session_private_tmpfs "${XDG_RUNTIME_DIR:-}"; then runtime=$XDG_RUNTIME_DIR; fi
runtime=$(mktemp -d "$runtime/glyphdeck-startup-XXXXXX")
trap 'rm -rf "$root" "$runtime"' EXIT
export HOME=$root/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$XDG_CONFIG_HOME/glyphdeck" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$root/fonts"
echo "session folder $XDG_RUNTIME_DIR/glyphdeck on a tmpfs: $(
  [ "$(stat -f -c %T "$XDG_RUNTIME_DIR")" = tmpfs ] && echo yes || echo no)"
(cd "$root/fonts" && seq -f "font%05g.ttf" 1 "$entries" | xargs -r touch)
source bench/system_fonts.sh
mkdir -p "$XDG_CONFIG_HOME/fontconfig/conf.d"
system_conf=$XDG_CONFIG_HOME/fontconfig/conf.d/50-system-fonts.conf
list_file=$XDG_CONFIG_HOME/glyphdeck/glyphdeckMenuListWhite.dat

now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Microseconds from the start of the program until it reports that it is idle.
startup_us() {
  local start output
  start=$(now_us)
  output=$("$@" 2>/dev/null)
  echo $((${output##*idle_at_us=} - start))
}

median_ms() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}

# Microseconds that a command takes from start to end.
run_us() {
  local start
  start=$(now_us)
  "$@" >/dev/null
  echo $(($(now_us) - start))
}

glyphdeck=$build/bench/idle/glyphdeck bare_qt=$build/bench/bare_qt_window

# Prints the line of one configuration: the list of that many entries, that many system fonts
# (generated ones, as a designer's machine has them).
measure() {
  local count=$1 system=$2
  rm -f "$system_conf"
  [ "$system" = 0 ] || cp "$(system_fonts_conf "$system")" "$system_conf"
  seq -f "$root/fonts/font%05g.ttf" 1 "$count" | "$build/bench/write_list_file" "$list_file"
  local glyphdeck_us=() bare_qt_us=() i
  startup_us "$glyphdeck" >/dev/null
  startup_us "$bare_qt" "$list_file" >/dev/null
  for ((i = 0; i < runs; i++)); do
    glyphdeck_us+=("$(startup_us "$glyphdeck")")
    bare_qt_us+=("$(startup_us "$bare_qt" "$list_file")")
  done
  local loaded
  loaded=$(grep -c $'\t' "$list_file" || true)
  [ "$loaded" -eq "$count" ] || { echo "startup: the list kept $loaded of $count entries" >&2; exit 1; }
  awk -v n="$count" -v fonts="$system" -v a="$(median_ms "${glyphdeck_us[@]}")" \
    -v b="$(median_ms "${bare_qt_us[@]}")" 'BEGIN {
      printf "startup entries=%d system_fonts=%d glyphdeck_ms=%.1f bare_qt_ms=%.1f ratio=%.2f\n",
        n, fonts, a, b, a / b }'
}

for system in ${SYSTEM_FONTS:-0 4000 16000}; do
  for count in 0 "$entries"; do
    measure "$count" "$system"
  done
done
