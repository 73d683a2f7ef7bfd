/*
 * Carries a refused start as a marked text with its arguments, and fills in the English for what()
 * at construction.
 */
#include "StartRefusal.h"

#include <utility>

namespace glyphdeck {

TStartRefusal::TStartRefusal(const char* text, std::vector<std::string> arguments)
    : std::runtime_error(FilledIn(text, arguments)),
      FText(text),
      FArguments(std::move(arguments)) {}

std::string FilledIn(std::string_view text, const std::vector<std::string>& arguments) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character below '0' wraps round to a huge number, so the range check leaves "% " as
    // written.
    const std::size_t number =
        i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (text[i] == '%' && number >= 1 && number <= 9 && number <= arguments.size()) {
      filled += arguments[number - 1];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace glyphdeck
