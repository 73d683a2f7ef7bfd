# Sourced by the font benchmarks once they have built: bench_named prints its input with the
# built font backend named in each figure line ("install backend=public n=300 ...").
bench_backend=$(sed -n 's/^GLYPHDECK_FONT_BACKEND:INTERNAL=//p' "$BUILD_DIR/CMakeCache.txt")
bench_named() {
  sed -E "s/^(install|step|startup|try-as-is) /\1 backend=$bench_backend /"
}
