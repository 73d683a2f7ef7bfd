#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30) seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${1:-30}
build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DGLYPHDECK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir"
# The renderer's corpus starts from the test fonts: one of each format, and truncated and
# whole collections as the damaged-font tests make them.
seeds="$build_dir/corpus/fuzz_render"
if [ ! -d "$seeds" ]; then
  mkdir -p "$seeds"
  /usr/bin/python3 tests/support/make_test_font.py "$seeds/plain.ttf" "Glyph Fuzz"
  /usr/bin/python3 tests/support/make_test_font.py "$seeds/pair.ttc" "Glyph Fuzz" "Glyph Fuzz|Kana"
  /usr/bin/python3 tests/platform/fonts/render/make_format_fonts.py "$seeds" \
    /usr/share/fonts/type1/urw-base35/C059-Roman.t1
  for length in 12 100 400 1000; do
    head -c "$length" "$seeds/pair.ttc" > "$seeds/pair-$length.ttc"
  done
fi
# The name table reader's starts from the same fonts.
if [ ! -d "$build_dir/corpus/fuzz_font_names" ]; then
  mkdir -p "$build_dir/corpus/fuzz_font_names"
  cp "$seeds"/* "$build_dir/corpus/fuzz_font_names/"
fi
for target in "$build_dir"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build_dir/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
done
