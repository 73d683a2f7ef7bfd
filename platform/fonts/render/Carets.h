// Where a caret stands in a shaped line at each text position: the leading edge of the
// position's character (its left edge in a left-to-right run, its right edge in a
// right-to-left one), a ligature's width shared among its characters; at the line's end the
// trailing edge of its last character.
#pragma once

#include <vector>

#include "ShapedLine.h"

namespace glyphdeck::render {

// One x for each position 0..text size.
std::vector<double> CaretsOf(const TShapedLine& line);

// The x where a run's logical end is.
double RunEnd(const TGlyphRun& run);

}  // namespace glyphdeck::render
