#!/usr/bin/env bash
# "Try As Is" benchmark (try_as_is.cpp) over N (default 1,000) installed files of distinct
# families, pages of ROWS (default 40) rows, at each number of generated system fonts in
# SYSTEM_FONTS (default "0 4000 16000", the largest last), the session folder on a tmpfs;
# against the floor (try_as_is_floor.cpp) in the same configuration. ratio is the larger of the cold and the warm ratio; uninstall_ms is the time "Uni" then takes
# over every row, all of them drawn, and close_ms the time the window takes to close after it;
# cjk_uninstall_ms is "Uni" over 600 files with CJK collections among them, their rows on
# screen, and cjk_longest_block_ms the longest the window could not answer meanwhile.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
build=$BUILD_DIR
n=${1:-1000}
rows=${ROWS:-40}
bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
# The value of one figure in a line.
figure() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }
for system in ${SYSTEM_FONTS:-0 4000 16000}; do
  args=("$n" "$rows")
  [ "$system" = 0 ] || args+=("$(system_fonts_conf "$system")" "$system")
  app=$("$build/bench/try_as_is" "${args[@]}" | tail -n 1)
  floor=$("$build/bench/try_as_is_floor" "${args[@]}" | tail -n 1)
  awk -v n="$n" -v fonts="$system" -v on="$(figure on_ms "$app")" \
    -v cold="$(figure page_cold_ms "$app")" -v warm="$(figure page_warm_ms "$app")" \
    -v fcold="$(figure floor_cold_ms "$floor")" -v fwarm="$(figure floor_warm_ms "$floor")" \
    -v closing="$(figure close_ms "$app")" -v uninstall="$(figure uninstall_ms "$app")" \
    -v cjk="$(figure cjk_uninstall_ms "$app")" -v block="$(figure cjk_longest_block_ms "$app")" 'BEGIN {
      rc = cold / fcold; rw = warm / fwarm
      printf "try-as-is families=%d system_fonts=%d on_ms=%.1f page_cold_ms=%.2f page_warm_ms=%.2f floor_cold_ms=%.2f floor_warm_ms=%.2f ratio_cold=%.2f ratio_warm=%.2f ratio=%.2f close_ms=%.1f uninstall_ms=%.1f cjk_uninstall_ms=%.1f cjk_longest_block_ms=%.1f\n",
        n, fonts, on, cold, warm, fcold, fwarm, rc, rw, (rc > rw ? rc : rw), closing, uninstall, cjk, block }'
done
