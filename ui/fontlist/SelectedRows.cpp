/*
 * Reduces a selection to ascending runs of rows: it collects the valid ranges, sorts them by first
 * row and joins neighbours in one pass.
 */
#include "SelectedRows.h"

#include <algorithm>

namespace glyphdeck {

TRowRanges SelectedRanges(const QItemSelection& selection) {
  TRowRanges ranges;
  ranges.reserve(static_cast<std::size_t>(selection.size()));
  for (const QItemSelectionRange& range : selection) {
    if (range.isValid())
      ranges.push_back({range.top(), range.bottom()});
  }
  std::sort(ranges.begin(), ranges.end(),
            [](const TRowRange& a, const TRowRange& b) { return a.First < b.First; });
  TRowRanges joined;
  joined.reserve(ranges.size());
  for (const TRowRange& range : ranges) {
    // 2–4 and 5–7 touch, as 5 <= 4 + 1, and become 2–7. The maximum matters for a range inside the
    // last one: 2–9 and 3–5 stay 2–9.
    if (!joined.empty() && range.First <= joined.back().Last + 1)
      joined.back().Last = std::max(joined.back().Last, range.Last);
    else
      joined.push_back(range);
  }
  return joined;
}

}  // namespace glyphdeck
