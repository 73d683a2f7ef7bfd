#!/usr/bin/env bash
# Builds and runs the folder scan benchmark: a tree of 200,000 files in 400 folders (one in ten
# a font file), scanned with the progress dialog offscreen, against find over the same warm
# tree. Arguments: files, folders, runs. The last line holds the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:-build}/bench/scan_files" "$@"
