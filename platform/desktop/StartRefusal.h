// Why the start cannot go on, for the user, in words that the program translates once its
// translations are installed: the English text is marked with QT_TRANSLATE_NOOP in the context
// "glyphdeck::StartRefusal", and %1 to %9 in it stand for the arguments (paths as bytes, the
// system's error texts as it gives them). what() is the English text filled in, for stderr.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glyphdeck {

class TStartRefusal : public std::runtime_error {
 public:
  TStartRefusal(const char* text, std::vector<std::string> arguments);

  // The English text, as marked.
  const char* Text() const { return FText; }
  const std::vector<std::string>& Arguments() const { return FArguments; }

 private:
  const char* FText;
  std::vector<std::string> FArguments;
};

// The text with each %1 to %9 replaced by its argument, in one pass: the arguments' own %
// signs stay as they are.
std::string FilledIn(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace glyphdeck
