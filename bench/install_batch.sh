#!/usr/bin/env bash
# Installation benchmark: the same batch of N (default 300) generated fonts installed and
# uninstalled with no system fonts and with each count of generated system fonts in
# SYSTEM_FONTS (default "4000 16000", the largest last) in the private fontconfig
# configuration, the session folder on a tmpfs as a session's runtime folder is
# (session_tmpfs.sh). The two take turns RUNS times (default 3), so that both meet the machine
# in the same state, and the medians are compared on one line per count: growth is install_ms
# with the system fonts over install_ms without, ratio is install_ms with the system fonts over
# one fc-scan of the batch in the same configuration.
# Then, with GROWTH_SIZES (default "1250 2500 5000") fonts installed, one more installation,
# the uninstallation of all and the close (install_growth), and on the last line the exponent
# of each cost's growth between the sizes (1 is linear, 2 quadratic).
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
build=$BUILD_DIR
n=${1:-300}
runs=${RUNS:-3}

bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
# Runs the program with its other lines on stderr; prints its last line.
run() {
  local output
  output=$("$build/bench/$1" "${@:2}")
  sed '$d' <<<"$output" >&2
  tail -n 1 <<<"$output"
}
# The median of one figure over the lines given.
median() {
  local name=$1
  shift
  printf '%s\n' "$@" | sed -n "s/.* $name=\([^ ]*\).*/\1/p" | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
for system in ${SYSTEM_FONTS:-4000 16000}; do
  conf=$(system_fonts_conf "$system")
  without=() with=()
  for ((i = 0; i < runs; i++)); do
    without+=("$(run install_batch "$n")")
    with+=("$(run install_batch "$n" "$conf" "$system")")
    echo "${without[-1]}"
    echo "${with[-1]}"
  done
  awk -v n="$n" -v fonts="$system" -v base="$(median install_ms "${without[@]}")" \
    -v install="$(median install_ms "${with[@]}")" -v uninstall="$(median uninstall_ms "${with[@]}")" \
    -v scan="$(median fc_scan_ms "${with[@]}")" 'BEGIN {
      printf "install n=%d system_fonts=%d install_ms=%.1f uninstall_ms=%.1f fc_scan_ms=%.1f growth=%.2f ratio=%.2f uninstall_ratio=%.2f\n",
        n, fonts, install, uninstall, scan, install / base, install / scan, uninstall / scan }'
done
growth=()
for size in ${GROWTH_SIZES:-1250 2500 5000}; do
  growth+=("$(run install_growth "$size")")
  echo "${growth[-1]}"
done
printf '%s\n' "${growth[@]}" | awk '{
    for (i = 1; i <= NF; i++) { split($i, kv, "="); v[NR, kv[1]] = kv[2] }
  } END {
    printf "install-growth sizes=%d..%d", v[1, "installed"], v[NR, "installed"]
    split("one_install_ms uninstall_all_ms close_ms", names, " ")
    for (k = 1; k <= 3; k++) {
      worst = 0
      for (r = 2; r <= NR; r++) {
        e = log(v[r, names[k]] / v[r - 1, names[k]]) / log(v[r, "installed"] / v[r - 1, "installed"])
        if (r == 2 || e > worst) worst = e
      }
      sub(/_ms$/, "", names[k])
      printf " %s_exponent=%.2f", names[k], worst
    }
    printf "\n"
  }'
