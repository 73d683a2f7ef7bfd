#include "LaidOutTexts.h"

#include <QCache>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QTextLayout>

namespace glyphdeck {
namespace {

// A text's glyphs with their baseline at y = 0, and the font they were laid out in.
struct TLaidOut {
  QFont Font;
  QList<QGlyphRun> Runs;
  int FontAscent = 0;  // the font's own, without its fallbacks
  int Advance = 0;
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
  const QFontMetrics metrics(font);
  TLaidOut laidOut{font, {}, metrics.ascent(), metrics.horizontalAdvance(text)};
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
  const TLaidOut& Of(const QFont& font, const QString& text, TPrepareFallbacks prepare) {
    if (FWatched != qGuiApp) {
      FTexts.clear();
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                       [this] { FTexts.clear(); });
      FWatched = qGuiApp;
    }
    // Found by the text alone: hashing a font costs more than drawing its glyphs. A text
    // mostly comes in one font, so one in another replaces it.
    if (const TLaidOut* known = FTexts.object(text); known != nullptr && known->Font == font)
      return *known;
    prepare(font, text);
    auto* laidOut = new TLaidOut(LayOut(font, text));
    FTexts.insert(text, laidOut);
    return *laidOut;
  }

 private:
  // Rows of a few pages scrolled back and forth, and far less memory than their fonts.
  QCache<QString, TLaidOut> FTexts{4096};
  const QGuiApplication* FWatched = nullptr;
};

TLaidOutTexts& Texts() {
  static TLaidOutTexts texts;
  return texts;
}

}  // namespace

int DrawLaidOut(QPainter& painter, const QPointF& topLeft, const QFont& font, const QString& text,
                TPrepareFallbacks prepare) {
  const TLaidOut& laidOut = Texts().Of(font, text, prepare);
  const QPointF baseline(topLeft.x(), topLeft.y() + laidOut.FontAscent);
  for (const QGlyphRun& run : laidOut.Runs)
    painter.drawGlyphRun(baseline, run);
  return laidOut.FontAscent;
}

int LaidOutAdvance(const QFont& font, const QString& text, TPrepareFallbacks prepare) {
  return Texts().Of(font, text, prepare).Advance;
}

}  // namespace glyphdeck
