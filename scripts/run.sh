#!/usr/bin/env bash
# Installs what is missing, builds Glyphdeck and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_dir.sh
bash scripts/build.sh
exec "$BUILD_DIR/app/glyphdeck"
