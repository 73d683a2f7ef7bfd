// Romaji typed on a Latin keyboard turned into hiragana, so that a text field takes kana on a
// machine without a Japanese input method.
#pragma once

#include <string>
#include <string_view>

namespace glyphdeck {

// The composition of one text field, in UTF-8. Typed letters wait in it until they complete
// a syllable or can no longer start one; the kana they give leave it at once, so that it
// never holds more than the letters of one syllable, however long the typing goes on.
class TRomajiComposer {
 public:
  // Takes one typed character and returns what leaves the composition. Letters, "-" and "'"
  // join it and give the kana they resolve; any other character starts no syllable: the
  // composition ends (as Finish) and is returned followed by the character.
  std::string Type(std::string_view character);
  // Returns the pending letters as typed, except that a pending "n" gives ん, and empties the
  // composition.
  std::string Finish();
  // Removes the last pending letter; false when there was none.
  bool Backspace();

  // The letters pending, as typed; every one of them a start of a syllable.
  const std::string& Composition() const { return FPending; }
  bool Empty() const { return FPending.empty(); }

 private:
  // Turns the pending letters into kana as far as they complete syllables; returns the kana.
  std::string Resolve();

  std::string FPending;
};

}  // namespace glyphdeck
