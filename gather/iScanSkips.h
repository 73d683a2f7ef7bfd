// What one scan passed over, told once per scan in the message pane.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "iWalkFolder.h"

namespace glyphdeck {

class TScanSkips {
 public:
  explicit TScanSkips(const TWalkLimits& limits) : FLimits(limits) {}

  void Add(TWalkSkip why, const std::string& path);
  // One "[ SKIP ]SCAN ..." line per reason met, in the order of TWalkSkip: the first path
  // (its end, when long) and how many more there were.
  std::vector<std::string> Lines() const;

 private:
  struct TTally {
    std::string First;
    std::size_t Count = 0;
  };
  const TWalkLimits FLimits;
  std::array<TTally, static_cast<std::size_t>(TWalkSkip::LineBreakInName) + 1> FTallies;
};

}  // namespace glyphdeck
