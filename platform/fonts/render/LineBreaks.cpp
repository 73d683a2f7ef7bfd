/*
 * Walks ICU's break iterator over a text and gathers the boundaries after its start. The iterators
 * live in one map by language and are lent to a single text at a time, so calls must not overlap.
 * If ICU fails, the text's end is the only break.
 */
#include "LineBreaks.h"

#include <unicode/ubrk.h>

#include <map>
#include <memory>

namespace glyphdeck::render {
namespace {

using TBreakIterator = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

// One iterator a language, kept: opening one loads ICU's rules each time.
UBreakIterator* IteratorFor(const std::string& language) {
  static std::map<std::string, TBreakIterator> iterators;
  auto found = iterators.find(language);
  if (found == iterators.end()) {
    UErrorCode error = U_ZERO_ERROR;
    TBreakIterator made(
        ubrk_open(UBRK_LINE, language.empty() ? nullptr : language.c_str(), nullptr, 0, &error),
        &ubrk_close);
    // A failure is not stored, so the next call for this language tries again.
    if (U_FAILURE(error))
      return nullptr;
    found = iterators.emplace(language, std::move(made)).first;
  }
  return found->second.get();
}

}  // namespace

std::vector<TBreak> LineBreaksOf(const QString& text, const std::string& language) {
  std::vector<TBreak> breaks;
  UErrorCode error = U_ZERO_ERROR;
  UBreakIterator* iterator = IteratorFor(language);
  if (iterator != nullptr) {
    ubrk_setText(iterator, reinterpret_cast<const UChar*>(text.utf16()),
                 static_cast<int32_t>(text.size()), &error);
  }
  if (iterator != nullptr && U_SUCCESS(error)) {
    ubrk_first(iterator);
    for (int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
      // The status belongs to the boundary just returned: "ab cd\nef" gives 3 soft, 6 hard, 8
      // soft.
      const bool hard = ubrk_getRuleStatus(iterator) >= UBRK_LINE_HARD &&
                        ubrk_getRuleStatus(iterator) < UBRK_LINE_HARD_LIMIT;
      breaks.push_back({at, hard});
    }
    // The iterator keeps no pointer into a text it outlives.
    ubrk_setText(iterator, nullptr, 0, &error);
  }
  // Empty text gets its one entry here, {0, false}.
  if (breaks.empty() || breaks.back().Position != text.size())
    breaks.push_back({static_cast<int>(text.size()), false});
  return breaks;
}

}  // namespace glyphdeck::render
