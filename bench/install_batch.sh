#!/usr/bin/env bash
# Builds and runs the installation benchmark; its last line holds the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
"${BUILD_DIR:-build}/bench/install_batch" "$@"
