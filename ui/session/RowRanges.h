// Runs of rows of the current list, first and last row each, in ascending order and apart.
#pragma once

#include <vector>

namespace glyphdeck {

struct TRowRange {
  int First;
  int Last;
};

using TRowRanges = std::vector<TRowRange>;

// The number of rows the ranges hold.
inline int RowCountOf(const TRowRanges& ranges) {
  int count = 0;
  for (const TRowRange& range : ranges)
    count += range.Last - range.First + 1;
  return count;
}

}  // namespace glyphdeck
