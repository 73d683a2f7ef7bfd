// A line of text cut into runs of one direction and one script, in visual order, by ICU's
// bidi algorithm (the line's direction from its first strong character) and script property
// (common and inherited characters join the run they are in).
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

std::vector<TTextRun> TextRunsOf(const QString& text, int start, int length);

}  // namespace glyphdeck::render
