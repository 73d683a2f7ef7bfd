// Qt's public API takes no fallback lists: Qt sorts a family's fallbacks itself, when it first
// draws a character the family lacks, and keeps them until its database is next rebuilt.
#include "platform/fonts/QtFontFallbacks.h"

namespace glyphdeck {

void PrepareFontFallbacks(const QFont&, const QString&) {}

}  // namespace glyphdeck
