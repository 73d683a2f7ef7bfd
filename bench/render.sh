#!/usr/bin/env bash
# The sample renderer (render_samples.cpp) against plain FreeType and HarfBuzz
# (render_floor.cpp), each drawing the family names of N (default 40) generated files in their
# own faces at 16 pixels: cold (every face opened) and warm (the page again, the median of 50).
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
cd "$(dirname "$0")/.."
n=${1:-40}
bash scripts/build.sh >/dev/null
fonts="$BUILD_DIR/bench-render-fonts"
rm -rf "$fonts"
mkdir -p "$fonts"
for i in $(seq -w 1 "$n"); do
  printf '%s/render-%s.ttf\tRender Bench %s\n' "$fonts" "$i" "$i"
done | /usr/bin/python3 tests/support/make_test_font.py --batch
files=("$fonts"/render-*.ttf)
# The value of one figure in a line.
figure() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }
app=$("$BUILD_DIR/bench/render_samples" 16 50 "${files[@]}")
floor=$("$BUILD_DIR/bench/render_floor" 16 50 "${files[@]}")
awk -v n="$n" -v cold="$(figure cold_ms "$app")" -v warm="$(figure warm_ms "$app")" \
  -v fcold="$(figure cold_ms "$floor")" -v fwarm="$(figure warm_ms "$floor")" 'BEGIN {
    printf "render names=%d cold_ms=%.2f warm_ms=%.3f floor_cold_ms=%.2f floor_warm_ms=%.3f ratio_cold=%.2f ratio_warm=%.2f\n",
      n, cold, warm, fcold, fwarm, cold / fcold, warm / fwarm }'
rm -rf "$fonts"
