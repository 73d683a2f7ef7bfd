#!/usr/bin/env bash
# Builds and runs the STEP page benchmark (step_page.cpp) with N (default 200) steps, at each
# number of generated system fonts in SYSTEM_FONTS (default "0 4000 16000", the largest last),
# the session folder on a tmpfs; against the floor (step_floor.cpp: plain FreeType and
# HarfBuzz stepping through the same files) in the same configuration. same_family steps
# through 50 bold files of families the system has. Each configuration runs with the page's own
# sample (mixed Japanese and English) and with its English paragraphs alone (latin).
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
build=$BUILD_DIR
n=${1:-200}
bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
# The value of one figure in a line.
figure() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }
for system in ${SYSTEM_FONTS:-0 4000 16000}; do
  conf=()
  [ "$system" = 0 ] || conf=("$(system_fonts_conf "$system")" "$system")
  for text in mixed latin; do
    app=$("$build/bench/step_page" "$n" "$text" "${conf[@]}")
    sed '$d' <<<"$app" >&2
    sample=$(sed -n 's/.*sample=\([0-9]*x[0-9]*\).*/\1/p' <<<"$app")
    floor=$("$build/bench/step_floor" "$n" "$sample" "$text" "${conf[@]}" | tail -n 1)
    line=$(tail -n 1 <<<"$app")
    awk -v n="$n" -v fonts="$system" -v text="$text" -v median="$(figure step_median_ms "$line")" \
      -v p95="$(figure step_p95_ms "$line")" -v same="$(figure same_family_p95_ms "$line")" \
      -v floor="$(figure floor_median_ms "$floor")" 'BEGIN {
        printf "step n=%d system_fonts=%d sample=%s step_median_ms=%.2f step_p95_ms=%.2f floor_median_ms=%.2f ratio=%.2f same_family_p95_ms=%.2f\n",
          n, fonts, text, median, p95, floor, median / floor, same }'
  done
done
