#!/usr/bin/env bash
# Builds and runs the font step benchmark (font_step.cpp) with N (default 100) steps per sample
# and SYSTEM_FONTS (default 4,000) generated system fonts, the session folder on a tmpfs; its
# last line holds the figures.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
source bench/font_backend.sh
source bench/system_fonts.sh
system=${SYSTEM_FONTS:-4000}
"$BUILD_DIR/bench/font_step" "${1:-100}" "$(system_fonts_conf "$system")" "$system" | bench_named
