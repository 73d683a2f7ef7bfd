#!/usr/bin/env bash
# Builds and runs the STEP page benchmark: step_page [n=200] [system_fonts=0]. Its last line
# holds the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
"${BUILD_DIR:-build}/bench/step_page" "$@"
