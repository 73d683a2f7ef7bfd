#!/usr/bin/env bash
# Coverage benchmark: what 10,000 font files cover, read by the font facts index cold and from
# its cache, against one fc-scan over the same files in the same run (medians of three rounds).
# The files are the real fonts below REAL_FONTS (default /usr/share/fonts, where Debian's font
# packages put theirs; none is needed) and generated ones of eleven character sets for the
# rest. The last line holds the figures: ratio is cold_ms over fc_scan_ms.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
cd "$(dirname "$0")/.."
real=${REAL_FONTS:-/usr/share/fonts}
bash scripts/build.sh >/dev/null
folder=$PWD/$BUILD_DIR/bench/coverage-fonts
if [ ! -e "$folder/complete" ] || [ bench/make_coverage_fonts.py -nt "$folder/complete" ] ||
  [ tests/support/make_test_font.py -nt "$folder/complete" ]; then
  rm -rf "$folder"
  /usr/bin/python3 bench/make_coverage_fonts.py "$folder/fonts" 10000
  touch "$folder/complete"
fi
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" >&2
args=("$folder/fonts")
[ -d "$real" ] && args+=("$real")
"$BUILD_DIR/bench/coverage" "${args[@]}"
