#!/usr/bin/env bash
# Builds and runs the GLYPH page benchmark (glyph_page.cpp) for a Latin font and then a CJK
# collection face of over 20,000 glyphs (LATIN_FONT, CJK_FONT), with no system fonts and with
# SYSTEM_FONTS (default 4,000) generated ones; the CJK face at 4,000 system fonts comes last.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
latin=${LATIN_FONT:-/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf}
cjk=${CJK_FONT:-/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" >&2
for font in "$latin" "$cjk"; do
  for system in 0 "${SYSTEM_FONTS:-4000}"; do
    conf=()
    [ "$system" = 0 ] || conf=("$(system_fonts_conf "$system")" "$system")
    "$BUILD_DIR/bench/glyph_page" "$font" "${conf[@]}" | sed "s|^glyph-page |glyph-page font=$(basename "$font") |"
  done
done
