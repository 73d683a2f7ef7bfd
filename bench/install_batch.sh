#!/usr/bin/env bash
# Installation benchmark: the same batch of N (default 300) generated fonts installed and
# uninstalled with no system fonts and with SYSTEM_FONTS (default 4,000) generated system fonts
# in the private fontconfig configuration, the session folder on a tmpfs as a session's
# runtime folder is (session_tmpfs.sh). The two take turns RUNS times (default 3), so that
# both meet the machine in the same state, and the medians are compared on the last line:
# growth is install_ms with the system fonts over install_ms without, ratio is install_ms with
# the system fonts over one fc-scan of the batch in the same configuration.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
build=$BUILD_DIR
n=${1:-300}
system=${SYSTEM_FONTS:-4000}
runs=${RUNS:-3}

bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
conf=$(system_fonts_conf "$system")
# Runs the program with its other lines on stderr; prints its last line.
run() {
  local output
  output=$("$build/bench/install_batch" "$@")
  sed '$d' <<<"$output" >&2
  tail -n 1 <<<"$output"
}
without=() with=()
for ((i = 0; i < runs; i++)); do
  without+=("$(run "$n")")
  with+=("$(run "$n" "$conf" "$system")")
  echo "${without[-1]}"
  echo "${with[-1]}"
done
# The median of one figure over the lines given.
median() {
  local name=$1
  shift
  printf '%s\n' "$@" | sed -n "s/.* $name=\([^ ]*\).*/\1/p" | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
awk -v n="$n" -v fonts="$system" -v base="$(median install_ms "${without[@]}")" \
  -v install="$(median install_ms "${with[@]}")" -v uninstall="$(median uninstall_ms "${with[@]}")" \
  -v scan="$(median fc_scan_ms "${with[@]}")" 'BEGIN {
    printf "install n=%d system_fonts=%d install_ms=%.1f uninstall_ms=%.1f fc_scan_ms=%.1f growth=%.2f ratio=%.2f\n",
      n, fonts, install, uninstall, scan, install / base, install / scan }'
