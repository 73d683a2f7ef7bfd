#include "LaidOutRowTexts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "platform/fonts/FontPreview.h"

namespace glyphdeck {
namespace {

// Appends the text's glyphs in the font, on the baseline from x = left; returns the advance.
qreal LayOut(const QFont& font, const QString& text, qreal left, QList<QGlyphRun>& runs) {
  PrepareToDraw(font, text);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);  // one line, as QPainter::drawText draws it
  layout.endLayout();
  const QPointF offset(left, -line.ascent());
  for (QGlyphRun& run : layout.glyphRuns()) {
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions)
      position += offset;
    run.setPositions(positions);
    runs.append(run);
  }
  return line.horizontalAdvance();
}

}  // namespace

TLaidOutRowTexts::TLaidOutRowTexts(QObject* owner) {
  QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, owner,
                   [this] { FTexts.clear(); });
}

TLaidOutRowTexts::TText TLaidOutRowTexts::Of(const QFont& listFont, const QString& family,
                                             const QString& text) {
  if (listFont != FListFont) {
    FTexts.clear();
    FListFont = listFont;
  }
  // A row's text is its own by its number; the family is told apart on the way.
  if (const TText* known = FTexts.object(text); known != nullptr && known->Family == family)
    return *known;
  // The file as it is: a regular request gets its own face, bold or slanted as the file is,
  // where the list's bold would have Qt embolden a regular one.
  QFont font = listFont;
  font.setFamilies({family});
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  // The number and the status square stay in the list's font, which draws them for every row
  // alike: in the entry's family Qt would look for the square among each family's fallbacks.
  const qsizetype nameStart = text.indexOf(u' ') + 2;
  auto* laidOut = new TText{{}, QFontMetrics(font).ascent(), family};
  const qreal numberAdvance = LayOut(listFont, text.left(nameStart), 0, laidOut->Runs);
  // The name starts on a whole pixel, as the row's text does: the face's glyphs are then at
  // the sub-pixel places Qt's glyph cache finds fastest.
  LayOut(font, text.mid(nameStart), std::round(numberAdvance), laidOut->Runs);
  const TText copy = *laidOut;
  FTexts.insert(text, laidOut);
  return copy;
}

void TLaidOutRowTexts::Draw(QPainter& painter, QPointF baseline, const TText& text) {
  for (const QGlyphRun& run : text.Runs)
    painter.drawGlyphRun(baseline, run);
}

}  // namespace glyphdeck
