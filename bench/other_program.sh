#!/usr/bin/env bash
# Other programs' start while Glyphdeck has N (default 3,000) fonts installed, against the same
# files copied into one font folder and cached by fc-cache, at each count of generated system
# fonts in SYSTEM_FONTS (default "0 4000 16000"), the session folder on a tmpfs as a session's
# runtime folder is (session_tmpfs.sh). One line per program and count: the medians of 15 runs
# each, taking turns, and their ratio.
set -euo pipefail
source "$(dirname "$0")/../scripts/build_dir.sh"
source "$(dirname "$0")/session_tmpfs.sh"
cd "$(dirname "$0")/.."
build=$BUILD_DIR
n=${1:-3000}

bash scripts/build.sh >/dev/null
source bench/system_fonts.sh
for system in ${SYSTEM_FONTS:-0 4000 16000}; do
  if [ "$system" = 0 ]; then
    output=$("$build/bench/other_program" "$n")
  else
    output=$("$build/bench/other_program" "$n" "$(system_fonts_conf "$system")" "$system")
  fi
  grep -v '^other-program ' <<<"$output" >&2 || true
  grep '^other-program ' <<<"$output"
done
