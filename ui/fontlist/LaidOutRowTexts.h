// The texts of "Try As Is" rows laid out once and then drawn as glyphs. Qt shapes text anew
// at every draw, and text in a family that lacks some of its characters piece by piece, each
// piece in the fallback font that has it; a page of rows in their own families costs many
// times what it costs in one font that has them all. Forgets everything when Qt's font
// database changes, since a family may then be drawn by other fonts, and when the list's font
// changes.
#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QObject>
#include <QString>

class QPainter;

namespace glyphdeck {

class TLaidOutRowTexts {
 public:
  // A row's text laid out on a baseline at y = 0 from x = 0.
  struct TText {
    QList<QGlyphRun> Runs;
    int FontAscent = 0;  // the ascent of the entry's family itself, without its fallbacks
    QString Family;
  };

  explicit TLaidOutRowTexts(QObject* owner);

  // The row's text ("<number> <square><name>") with the number and the status square in the
  // list's font and the name in the family's regular face; prepared (PrepareToDraw) and laid
  // out the first time it is asked for.
  TText Of(const QFont& listFont, const QString& family, const QString& text);
  // Draws the laid-out text with its baseline starting at the point.
  static void Draw(QPainter& painter, QPointF baseline, const TText& text);

 private:
  // Rows of a few pages scrolled back and forth, and far less memory than their fonts.
  static constexpr int kTexts = 4096;
  QCache<QString, TText> FTexts{kTexts};
  QFont FListFont;
};

}  // namespace glyphdeck
