// Where a paragraph's lines may break, by ICU's line breaker for the language: each entry
// the UTF-16 index a line may start at, and whether a line must break there (after "\n",
// U+2029 and the like). Used under the renderer's lock only.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace glyphdeck::render {

struct TBreak {
  int Position = 0;
  bool Hard = false;
};

// In order, ending with the text's end.
std::vector<TBreak> LineBreaksOf(const QString& text, const std::string& language);

}  // namespace glyphdeck::render
