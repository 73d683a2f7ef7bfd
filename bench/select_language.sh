#!/usr/bin/env bash
# Builds and runs the language selection benchmark over N (default 10,000) files whose facts
# are known, RUNS times (default 2); each run prints its line. The goal: select_ms <= 50.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_dir.sh
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
for ((i = 0; i < ${RUNS:-2}; i++)); do
  "$BUILD_DIR/bench/select_language" "${N:-10000}"
done
