#!/usr/bin/env bash
# Builds and runs the FONT page benchmark at 1,000 and at 100,000 entries (N changes the
# second); the last line holds the figures. rss_per_entry_b is what an entry adds to the
# process beyond its path's bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
"${BUILD_DIR:-build}/bench/list_view" 1000
"${BUILD_DIR:-build}/bench/list_view" "${N:-100000}"
