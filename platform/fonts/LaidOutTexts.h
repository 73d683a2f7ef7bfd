// Texts laid out once and then drawn as glyphs. Qt shapes text anew at every draw, and text in
// a family that lacks some of its characters piece by piece, each piece in the fallback font
// that has it; a page of list rows in their own families costs many times what it costs in
// one font that has them all. Forgets everything when Qt's font database changes, since a
// family may then be drawn by other fonts.
#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPointF;

namespace glyphdeck {

// Has the text laid out once, as Qt lays it out with the fallback fonts it has for the font;
// `prepare` is called before that.
using TPrepareFallbacks = void (*)(const QFont&, const QString&);

// Draws the text in the font, its top left at the point (its baseline the font's ascent
// lower); returns that ascent.
int DrawLaidOut(QPainter& painter, const QPointF& topLeft, const QFont& font, const QString& text,
                TPrepareFallbacks prepare);

// The text's advance in the font as QFontMetrics rounds it.
int LaidOutAdvance(const QFont& font, const QString& text, TPrepareFallbacks prepare);

}  // namespace glyphdeck
