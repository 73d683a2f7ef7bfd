/*
 * Builds damaged inputs in memory: prefixes of growing length first, then whole copies with random
 * bytes overwritten. The fixed seed makes a failing copy come back in the next run.
 */
#include "DamagedFonts.h"

#include <random>

namespace glyphdeck::test {

std::vector<std::string> DamagedCopies(const std::string& font, int truncations, int flips) {
  std::vector<std::string> copies;
  // The 1 keeps the step above zero: 1000 bytes and 10 truncations give 101, so lengths 0 to 909.
  const std::size_t step = 1 + font.size() / static_cast<std::size_t>(truncations);
  for (std::size_t length = 0; length < font.size(); length += step)
    copies.push_back(font.substr(0, length));
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::size_t> position(0, font.size() - 1);
  std::uniform_int_distribution<int> changes(1, 8), byte(0, 255);
  for (int i = 0; i < flips; ++i) {
    std::string copy = font;
    for (int n = changes(random); n > 0; --n)
      copy[position(random)] = static_cast<char>(byte(random));
    copies.push_back(copy);
  }
  return copies;
}

}  // namespace glyphdeck::test
