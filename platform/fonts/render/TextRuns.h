// A line of text cut into runs of one direction and one script, in visual order, by ICU's
// bidi algorithm and script property (common and inherited characters join the run they are
// in).
#pragma once

#include <unicode/uscript.h>

#include <QString>
#include <vector>

namespace glyphdeck::render {

struct TTextRun {
  int Start = 0;  // UTF-16 index into the whole text
  int Length = 0;
  bool RightToLeft = false;
  UScriptCode Script = USCRIPT_COMMON;
};

// The direction a line is laid out in: its first strong character's, or a given one (its
// paragraph's, for each line of a paragraph).
enum class TDirection { FromText, LeftToRight, RightToLeft };

// The direction of the first strong character of text[start, start + length), left to right
// when it has none.
TDirection DirectionOf(const QString& text, int start, int length);

std::vector<TTextRun> TextRunsOf(const QString& text, int start, int length,
                                 TDirection direction = TDirection::FromText);

}  // namespace glyphdeck::render
