// Damaged copies of a valid font file, for the tests that a damaged file never crashes.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck::test {

// Truncations at `truncations` lengths spread over the whole file, then `flips` copies with
// one to eight bytes changed at random (the same each run).
std::vector<std::string> DamagedCopies(const std::string& font, int truncations, int flips);

}  // namespace glyphdeck::test
