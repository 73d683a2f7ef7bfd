#!/usr/bin/env bash
# Builds and runs the folder label benchmark: a 256 KB path shortened for the scan dialog's
# 360-pixel label, against one measurement of the shown text. Arguments: levels, runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:-build}/bench/shorten_path" "$@"
