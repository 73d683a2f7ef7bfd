#!/usr/bin/env bash
# Installs what is missing, then configures and builds Glyphdeck.
# BUILD_DIR (default build) names the build folder; further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
extra=()
[ "${CI:-}" = true ] && extra+=(-DGLYPHDECK_WERROR=ON)
cmake -S . -B "$build_dir" -G Ninja "${extra[@]}" "$@" >/dev/null
cmake --build "$build_dir"
