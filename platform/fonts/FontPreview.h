// What the widgets draw installed fonts with: the one way for them to show text in a font
// file that the session's font table installed, and the families the font configuration
// prefers.
#pragma once

#include <QFont>
#include <QString>

#include "model/iFont.h"

namespace glyphdeck {

// The family to draw a list entry in while it is installed: one that holds the file's own
// faces and nothing else while the session's font table has the file added (so that a Bold
// file of a family the system has shows bold), else its FontName; empty when it is not
// installed.
QString PreviewFamily(const TFontFile& entry);

// Call before text is first drawn in the font, with the text to be drawn (a sample, a
// preview, a list row), so that Qt finds the fonts for the characters the family lacks at the
// cost of the system's fonts rather than their square. Once prepared it costs microseconds.
void PrepareToDraw(const QFont& font, const QString& text);

// The family of the font that the font configuration picks for text in the language (a tag
// such as "ja" or "zh-cn"), when that font covers the language; empty otherwise.
QString PreferredFamily(const char* language);

}  // namespace glyphdeck
