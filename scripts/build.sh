#!/usr/bin/env bash
# Installs what is missing, then configures and builds Glyphdeck.
# BUILD_DIR names the build folder (scripts/build_dir.sh); further arguments go to CMake's
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_dir.sh
bash scripts/install-deps.sh
extra=()
[ "${CI:-}" = true ] && extra+=(-DGLYPHDECK_WERROR=ON)
cmake -S . -B "$BUILD_DIR" -G Ninja "${extra[@]}" "$@" >/dev/null
cmake --build "$BUILD_DIR"
