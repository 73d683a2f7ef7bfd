// What the widgets draw installed fonts with: the one way for them to show text in a font
// file that the session's font table installed, and the families the font configuration
// prefers.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "model/iFont.h"

class QPainter;
class QPointF;
class QTextDocument;

namespace glyphdeck {

// The font to draw a list entry in while it is installed, its other attributes (the size) to
// be resolved from the place it is drawn in: it asks for the file's own face while the
// session's font table has the file added (so that a Bold file of a family the system has
// shows bold), else for its FontName; none when it is not installed.
std::optional<QFont> PreviewFont(const TFontFile& entry);

// Draws the text in the font, its top left at the point (its baseline the font's ascent
// lower), with fonts that draw the characters the font lacks, at the cost of the system's
// fonts rather than their square (see QtFontFallbacks.h). Once a font and its characters have
// been drawn it costs microseconds. Returns the font's ascent.
int DrawInFont(QPainter& painter, const QPointF& topLeft, const QFont& font, const QString& text);

// The text's advance as DrawInFont draws it, in whole pixels as QFontMetrics gives it; as cheap
// as drawing it again.
int AdvanceInFont(const QFont& font, const QString& text);

// Has the document's text drawn in the font in the same way, also as it is edited; returns the
// font to give the document's widget.
QFont ShowInFont(QTextDocument& document, const QFont& font);

// The family of the font that the font configuration picks for text in the language (a tag
// such as "ja" or "zh-cn"), when that font covers the language; empty otherwise.
QString PreferredFamily(const char* language);

}  // namespace glyphdeck
