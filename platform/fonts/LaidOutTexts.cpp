#include "LaidOutTexts.h"

#include <QCache>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <utility>

namespace glyphdeck {
namespace {

// A text's glyphs with their baseline at y = 0.
struct TLaidOut {
  QList<QGlyphRun> Runs;
  int FontAscent = 0;  // the font's own, without its fallbacks
};

TLaidOut LayOut(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);  // one line, as QPainter::drawText draws it
  layout.endLayout();
  TLaidOut laidOut{{}, QFontMetrics(font).ascent()};
  const QPointF offset(0, -line.ascent());
  for (QGlyphRun& run : layout.glyphRuns()) {
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions)
      position += offset;
    run.setPositions(positions);
    laidOut.Runs.append(run);
  }
  return laidOut;
}

class TLaidOutTexts {
 public:
  const TLaidOut& Of(const QFont& font, const QString& text,
                     void (*prepare)(const QFont&, const QString&)) {
    if (FWatched != qGuiApp) {
      FTexts.clear();
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                       [this] { FTexts.clear(); });
      FWatched = qGuiApp;
    }
    std::pair<QFont, QString> key(font, text);
    if (const TLaidOut* known = FTexts.object(key))
      return *known;
    prepare(font, text);
    auto* laidOut = new TLaidOut(LayOut(font, text));
    FTexts.insert(std::move(key), laidOut);
    return *laidOut;
  }

 private:
  // Rows of a few pages scrolled back and forth, and far less memory than their fonts.
  QCache<std::pair<QFont, QString>, TLaidOut> FTexts{4096};
  const QGuiApplication* FWatched = nullptr;
};

}  // namespace

void DrawLaidOut(QPainter& painter, const QPointF& topLeft, const QFont& font, const QString& text,
                 void (*prepare)(const QFont&, const QString&)) {
  static TLaidOutTexts texts;
  const TLaidOut& laidOut = texts.Of(font, text, prepare);
  const QPointF baseline(topLeft.x(), topLeft.y() + laidOut.FontAscent);
  for (const QGlyphRun& run : laidOut.Runs)
    painter.drawGlyphRun(baseline, run);
}

}  // namespace glyphdeck
