#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is shown and idle,
# with a White list of 30,000 existing files (ENTRIES changes the number), against a floor: a
# bare Qt window started and quit the same way, plus the least a list load must do (a small
# program that reads the list file and lists each folder it names once). Each program runs
# once to warm up, then they take turns RUNS times (default 11), so that all meet the machine
# in the same state; the medians are compared. Everything runs with HOME and the XDG folders in
# temporary folders, the runtime folder on a tmpfs (session_tmpfs.sh). The last line holds the
# figures.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
source bench/font_backend.sh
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
# Both programs read the fonts of a designer's machine: SYSTEM_FONTS (default 4,000) generated ones.
source bench/system_fonts.sh
mkdir -p "$XDG_CONFIG_HOME/fontconfig/conf.d"
cp "$(system_fonts_conf "${SYSTEM_FONTS:-4000}")" "$XDG_CONFIG_HOME/fontconfig/conf.d/50-system-fonts.conf"

(cd "$root/fonts" && seq -f "font%05g.ttf" 1 "$entries" | xargs -r touch)
seq -f "font%05g.ttf" 1 "$entries" |
  awk -v folder="$root/fonts" '{ printf "-1\t%s/%s\r\n", folder, $0 }' \
    >"$XDG_CONFIG_HOME/glyphdeck/glyphdeckMenuListWhite.dat"

now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Microseconds from the start of the program until it reports that it is idle.
startup_us() {
  local start output
  start=$(now_us)
  output=$(GLYPHDECK_QUIT_WHEN_IDLE=1 "$@" 2>/dev/null)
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

glyphdeck=$build/app/glyphdeck bare_qt=$build/bench/bare_qt_window
list_file=$XDG_CONFIG_HOME/glyphdeck/glyphdeckMenuListWhite.dat
list_floor=("$build/bench/list_floor" "$list_file")
startup_us "$glyphdeck" >/dev/null
startup_us "$bare_qt" >/dev/null
run_us "${list_floor[@]}" >/dev/null
glyphdeck_us=() bare_qt_us=() list_floor_us=()
for ((i = 0; i < runs; i++)); do
  glyphdeck_us+=("$(startup_us "$glyphdeck")")
  bare_qt_us+=("$(startup_us "$bare_qt")")
  list_floor_us+=("$(run_us "${list_floor[@]}")")
done
glyphdeck_ms=$(median_ms "${glyphdeck_us[@]}")
bare_qt_ms=$(median_ms "${bare_qt_us[@]}")
list_floor_ms=$(median_ms "${list_floor_us[@]}")
loaded=$(grep -c $'\t' "$list_file" || true)
[ "$loaded" -eq "$entries" ] || { echo "startup: the list kept $loaded of $entries entries" >&2; exit 1; }
ratio=$(awk -v a="$glyphdeck_ms" -v b="$bare_qt_ms" -v c="$list_floor_ms" \
  'BEGIN { printf "%.2f", a / (b + c) }')
echo "startup entries=$entries glyphdeck_ms=$glyphdeck_ms bare_qt_ms=$bare_qt_ms list_floor_ms=$list_floor_ms ratio=$ratio" |
  bench_named
