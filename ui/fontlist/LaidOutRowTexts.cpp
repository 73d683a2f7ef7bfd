#include "LaidOutRowTexts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include "platform/fonts/FontPreview.h"

namespace glyphdeck {

TLaidOutRowTexts::TLaidOutRowTexts(QObject* owner) {
  QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, owner,
                   [this] { FTexts.clear(); });
}

TLaidOutRowTexts::TText TLaidOutRowTexts::Of(const QFont& font, const QString& text,
                                             Qt::LayoutDirection direction) {
  std::pair<QFont, QString> key(font, text);
  if (const TText* known = FTexts.object(key))
    return *known;
  PrepareToDraw(font, text);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);  // one line, as QPainter::drawText draws it
  layout.endLayout();
  auto* laidOut = new TText{layout.glyphRuns(), line.ascent(), line.naturalTextWidth(),
                            QFontMetrics(font).ascent()};
  const TText copy = *laidOut;
  FTexts.insert(std::move(key), laidOut);
  return copy;
}

void TLaidOutRowTexts::Draw(QPainter& painter, QPointF baseline, const TText& text) {
  const QPointF origin = baseline - QPointF(0, text.Ascent);
  for (const QGlyphRun& run : text.Runs)
    painter.drawGlyphRun(origin, run);
}

}  // namespace glyphdeck
