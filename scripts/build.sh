#!/usr/bin/env bash
# Installs what is missing, then configures and builds Glyphdeck.
# BUILD_DIR names the build folder (scripts/build_dir.sh); GLYPHDECK_QT_FONT_BACKEND (auto,
# private or public) picks the font backend; further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_dir.sh
bash scripts/install-deps.sh
extra=()
[ "${CI:-}" = true ] && extra+=(-DGLYPHDECK_WERROR=ON)
[ -n "${GLYPHDECK_QT_FONT_BACKEND:-}" ] && extra+=(-DGLYPHDECK_QT_FONT_BACKEND="$GLYPHDECK_QT_FONT_BACKEND")
# Of the configure output, only the font backend it picked.
cmake -S . -B "$BUILD_DIR" -G Ninja "${extra[@]}" "$@" | { grep -F "font backend" || true; }
cmake --build "$BUILD_DIR"
