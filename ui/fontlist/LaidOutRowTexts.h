// The texts of the list's rows laid out once and then drawn as glyphs. Qt shapes text anew at
// every draw, and text in a family that lacks some of its characters piece by piece, each
// piece in the fallback font that has it; a page of rows in their own families costs many
// times what it costs in one font that has them all. Forgets everything when Qt's font
// database changes, since a family may then be drawn by other fonts.
#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QObject>
#include <QString>
#include <utility>

class QPainter;

namespace glyphdeck {

class TLaidOutRowTexts {
 public:
  // A text laid out in a font: its glyphs on a baseline at y = Ascent from the top.
  struct TText {
    QList<QGlyphRun> Runs;
    qreal Ascent = 0;
    qreal Advance = 0;
    int FontAscent = 0;  // the ascent of the font itself, without its fallbacks
  };

  explicit TLaidOutRowTexts(QObject* owner);

  // The text in the font, prepared (PrepareToDraw) and laid out the first time it is asked
  // for, left to right or as the direction says.
  TText Of(const QFont& font, const QString& text, Qt::LayoutDirection direction);
  // Draws the laid-out text with its baseline starting at the point.
  static void Draw(QPainter& painter, QPointF baseline, const TText& text);

 private:
  // Rows of a few pages scrolled back and forth, and far less memory than the fonts.
  static constexpr int kTexts = 4096;
  QCache<std::pair<QFont, QString>, TText> FTexts{kTexts};
};

}  // namespace glyphdeck
