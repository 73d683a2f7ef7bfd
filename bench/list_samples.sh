#!/usr/bin/env bash
# Samples in the FONT page (list_samples.cpp) over N (default 10,000) files that are not
# installed, the machine's fonts first, at each number of generated system fonts in
# SYSTEM_FONTS (default "0 4000"); the first screen's 40 samples against render_floor drawing
# the same file names in the same faces at the same size on one thread, in the same run.
# Each line is printed twice (two runs).
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
build=$BUILD_DIR
n=${1:-10000}
bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
figure() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }
for system in ${SYSTEM_FONTS:-0 4000}; do
  args=("$n")
  [ "$system" = 0 ] || args+=("$(system_fonts_conf "$system")" "$system")
  for run in 1 2; do
    out=$("$build/bench/list_samples" "${args[@]}")
    mapfile -t first < <(sed -n 's/^first-screen //p' <<<"$out")
    app=$(tail -n 1 <<<"$out")
    floor=$("$build/bench/render_floor" --file-names 24 1 "${first[@]}" | tail -n 1)
    awk -v n="$n" -v fonts="$system" -v first="$(figure first_screen_ms "$app")" \
      -v floor="$(figure cold_ms "$floor")" -v scroll="$(figure scroll_ms "$app")" \
      -v rss="$(figure rss_per_entry_b "$app")" -v cache="$(figure cache_b "$app")" 'BEGIN {
        printf "list-samples entries=%d system_fonts=%d cache_b=%d first_screen_ms=%.1f floor_ms=%.1f ratio=%.2f scroll_ms=%.2f rss_per_entry_b=%.0f\n",
          n, fonts, cache, first, floor, first / floor, scroll, rss }'
  done
done
