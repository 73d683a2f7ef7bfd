#!/usr/bin/env bash
# Installs what is missing, builds Glyphdeck and runs every test.
# With SANITIZE=1 the build uses AddressSanitizer and UndefinedBehaviorSanitizer (folder build-asan).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=${BUILD_DIR:-build-asan}
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  bash scripts/build.sh -DGLYPHDECK_SANITIZE=ON -DGLYPHDECK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
else
  source scripts/build_dir.sh
  bash scripts/build.sh
fi
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
