// Romaji typed on a Latin keyboard turned into hiragana, so that a text field takes kana on a
// machine without a Japanese input method.
#pragma once

#include <string>
#include <string_view>

namespace glyphdeck {

// The composition of one text field, in UTF-8. Typed letters wait in it until they complete
// a syllable; the kana they give wait there too until the typist confirms them (the field
// does so when the vowel key is released), as an input method's composition would.
class TRomajiComposer {
 public:
  // Takes one typed character. Letters, "-" and "'" join the composition and nothing is
  // returned; any other character starts no syllable: the composition ends (as Finish) and
  // is returned followed by the character.
  std::string Type(std::string_view character);
  // Returns the kana composed so far and removes them; pending letters stay.
  std::string Confirm();
  // Returns the whole composition and empties it: the kana, then the pending letters as
  // typed, except that a pending "n" gives ん.
  std::string Finish();
  // Removes the last character of the composition; false when it was empty.
  bool Backspace();

  // The kana composed, then the letters pending.
  std::string Composition() const { return FKana + FPending; }
  bool Empty() const { return FKana.empty() && FPending.empty(); }

 private:
  // Turns the pending letters into kana as far as they complete syllables.
  void Resolve();

  std::string FKana;
  std::string FPending;  // as typed; every one of them a start of a syllable
};

}  // namespace glyphdeck
