#include "LineBreaks.h"

#include <unicode/ubrk.h>

#include <memory>

namespace glyphdeck::render {

std::vector<TBreak> LineBreaksOf(const QString& text, const std::string& language) {
  std::vector<TBreak> breaks;
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator(
      ubrk_open(UBRK_LINE, language.empty() ? nullptr : language.c_str(),
                reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                &error),
      &ubrk_close);
  if (U_SUCCESS(error)) {
    ubrk_first(iterator.get());
    for (int32_t at = ubrk_next(iterator.get()); at != UBRK_DONE; at = ubrk_next(iterator.get())) {
      const bool hard = ubrk_getRuleStatus(iterator.get()) >= UBRK_LINE_HARD &&
                        ubrk_getRuleStatus(iterator.get()) < UBRK_LINE_HARD_LIMIT;
      breaks.push_back({at, hard});
    }
  }
  if (breaks.empty() || breaks.back().Position != text.size())
    breaks.push_back({static_cast<int>(text.size()), false});
  return breaks;
}

}  // namespace glyphdeck::render
