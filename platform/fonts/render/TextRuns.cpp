/*
 * ICU's bidi analysis splits the line into visual runs, and each of those is cut by script in
 * logical order, then reversed if it reads right to left. ICU counts from the line's start, so its
 * offsets are shifted back to indices into the whole text. When ICU reports an error, the line is
 * cut by script alone and taken as left to right.
 */
#include "TextRuns.h"

#include <unicode/ubidi.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace glyphdeck::render {
namespace {

using TBidi = std::unique_ptr<UBiDi, decltype(&ubidi_close)>;

bool JoinsAnyScript(UScriptCode script) {
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

// Cuts the logical range [start, end) by script, in logical order.
std::vector<TTextRun> ScriptRuns(const QString& text, int start, int end, bool rightToLeft) {
  std::vector<TTextRun> runs;
  const auto* units = reinterpret_cast<const UChar*>(text.utf16());
  UScriptCode current = USCRIPT_COMMON;
  int runStart = start;
  for (int i = start; i < end;) {
    // U16_NEXT moves i past the character, by two units for a surrogate pair, so its start is kept
    // as the place to cut.
    const int at = i;
    UChar32 character = 0;
    U16_NEXT(units, i, end, character);
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &error);
    if (U_FAILURE(error) || JoinsAnyScript(script) || script == current)
      continue;
    // Until now the run held only common or inherited characters, so it takes the first real
    // script: "(a" is one Latin run, bracket included.
    if (JoinsAnyScript(current)) {
      current = script;
      continue;
    }
    // In "ab, где" this cuts at 4: the comma and space stay with the Latin run, and Cyrillic
    // starts a new one.
    runs.push_back({runStart, at - runStart, rightToLeft, current});
    runStart = at;
    current = script;
  }
  if (end > runStart)
    runs.push_back({runStart, end - runStart, rightToLeft, current});
  return runs;
}

}  // namespace

TDirection DirectionOf(const QString& text, int start, int length) {
  return ubidi_getBaseDirection(reinterpret_cast<const UChar*>(text.utf16()) + start, length) ==
                 UBIDI_RTL
             ? TDirection::RightToLeft
             : TDirection::LeftToRight;
}

std::vector<TTextRun> TextRunsOf(const QString& text, int start, int length, TDirection direction) {
  std::vector<TTextRun> runs;
  if (length <= 0)
    return runs;
  UErrorCode error = U_ZERO_ERROR;
  TBidi bidi(ubidi_openSized(length, 0, &error), &ubidi_close);
  if (U_SUCCESS(error))
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.utf16()) + start, length,
                  direction == TDirection::FromText      ? UBIDI_DEFAULT_LTR
                  : direction == TDirection::RightToLeft ? 1
                                                         : 0,
                  nullptr, &error);
  const int count = U_SUCCESS(error) ? ubidi_countRuns(bidi.get(), &error) : 0;
  if (U_FAILURE(error) || count <= 0)
    return ScriptRuns(text, start, start + length, false);
  for (int i = 0; i < count; ++i) {
    int logicalStart = 0;
    int runLength = 0;
    const bool rightToLeft =
        ubidi_getVisualRun(bidi.get(), i, &logicalStart, &runLength) == UBIDI_RTL;
    std::vector<TTextRun> scripts =
        ScriptRuns(text, start + logicalStart, start + logicalStart + runLength, rightToLeft);
    // The script that comes first logically is drawn rightmost here, so left-to-right visual order
    // is the reverse.
    if (rightToLeft)
      std::reverse(scripts.begin(), scripts.end());
    runs.insert(runs.end(), scripts.begin(), scripts.end());
  }
  return runs;
}

}  // namespace glyphdeck::render
