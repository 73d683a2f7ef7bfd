// Qt's public API takes no fallback lists, and a font that lets Qt merge others has Qt look
// for a family's fallbacks itself (time in the square of the system's fonts, for each family
// and script, again after every change to its database). So text is drawn without merging,
// and each run of characters the font lacks gets a format naming a family that has them.
#include "platform/fonts/QtFontFallbacks.h"

#include <QCache>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QTextLayout>

#include "FallbackFamilies.h"

namespace glyphdeck {
namespace {

using TRanges = QList<QTextLayout::FormatRange>;

QFont Unmerged(const QFont& font) {
  QFont single = font;
  single.setFamilies(font.families().mid(0, 1));
  single.setStyleStrategy(QFont::NoFontMerging);
  return single;
}

QTextCharFormat InFamily(const QString& family) {
  QTextCharFormat format;
  format.setFontFamilies(QStringList{family});
  format.setFontStyleStrategy(QFont::NoFontMerging);
  return format;
}

// The runs of the text that the font's first family lacks, each in the family that draws it:
// the font's further families first. A mark stays with the character before it; a character
// no font has stays in the font.
TRanges FallbackRanges(const QFont& font, const QString& text) {
  const QStringList preferred = font.families().mid(1);
  const QRawFont own = DrawnFaceOf(font).Face;  // a copy: looking up fallbacks adds faces
  TRanges ranges;
  QString current;  // the family of the run at the end of `ranges`, empty for the font's own
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype start = i;
    const char32_t character = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                   ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                   : text.at(i).unicode();
    i += character > 0xffff ? 2 : 1;
    const QChar::Category category = QChar::category(character);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing) {
      if (!current.isEmpty())
        ranges.back().length = static_cast<int>(i - ranges.back().start);
      continue;
    }
    QString family;
    if (!QChar::isSpace(character) && !own.supportsCharacter(character))
      family = FallbackFamilyFor(character, preferred);
    if (!family.isEmpty() && family == current &&
        ranges.back().start + ranges.back().length == start) {
      ranges.back().length = static_cast<int>(i - ranges.back().start);
    } else if (!family.isEmpty()) {
      ranges.append({static_cast<int>(start), static_cast<int>(i - start), InFamily(family)});
    }
    current = family;
  }
  return ranges;
}

// Gives each block of its document the runs of fallback families its text needs.
class TFallbackHighlighter : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

  void SetFont(const QFont& font) {
    FFont = font;
    rehighlight();
  }

 protected:
  void highlightBlock(const QString& text) override {
    for (const QTextLayout::FormatRange& range : FallbackRanges(FFont, text))
      setFormat(range.start, range.length, range.format);
  }

 private:
  QFont FFont;
};

// A line of text as drawn: no runs where the font has every character (Qt draws it at once),
// else the glyph runs of its own and of the fallback families, placed from the line's top.
struct TLine {
  QList<QGlyphRun> Runs;
  qreal Ascent = 0;
};

TLine LaidOut(const QFont& font, const QString& text, QPaintDevice* device) {
  const TRanges ranges = FallbackRanges(font, text);
  if (ranges.isEmpty())
    return {};
  QTextLayout layout(text, Unmerged(font), device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setFormats(ranges);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  return {layout.glyphRuns(), line.ascent()};
}

// A list row draws the same text in the same font at every paint: each line laid out once,
// until Qt's font database changes.
class TLines {
 public:
  const TLine& Of(const QFont& font, const QString& text, QPaintDevice* device) {
    if (FWatched != qGuiApp) {
      FLines.clear();
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                       [this] { FLines.clear(); });
      FWatched = qGuiApp;
    }
    const QString key =
        font.families().join(QChar(u'\x1e')) + QChar(u'\x1f') + font.key() + QChar(u'\x1f') + text;
    if (const TLine* line = FLines.object(key))
      return *line;
    auto* line = new TLine(LaidOut(font, text, device));
    FLines.insert(key, line);
    return *line;
  }

 private:
  static constexpr int kLinesKept = 4096;  // many screens of rows
  QCache<QString, TLine> FLines{kLinesKept};
  const QGuiApplication* FWatched = nullptr;
};

TLines& Lines() {
  static TLines lines;
  return lines;
}

}  // namespace

void PrepareFontFallbacks(const QFont& font, const QString& text) {
  FallbackRanges(font, text);
}

int DrawWithFallbacks(QPainter& painter, const QPointF& topLeft, const QFont& font,
                      const QString& text) {
  const QFont single = Unmerged(font);
  const int ascent = QFontMetrics(single).ascent();
  painter.setFont(single);
  const TLine& line = Lines().Of(font, text, painter.device());
  if (line.Runs.isEmpty()) {
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), text);
    return ascent;
  }
  for (const QGlyphRun& run : line.Runs)
    painter.drawGlyphRun(QPointF(topLeft.x(), topLeft.y() + ascent - line.Ascent), run);
  return ascent;
}

int AdvanceWithFallbacks(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

QFont ShowWithFallbacks(QTextDocument& document, const QFont& font) {
  auto* highlighter = dynamic_cast<TFallbackHighlighter*>(
      document.findChild<QSyntaxHighlighter*>(QString(), Qt::FindDirectChildrenOnly));
  if (highlighter == nullptr)
    highlighter = new TFallbackHighlighter(&document);
  highlighter->SetFont(font);
  // Unmerged, Qt draws in the first family alone; the others stay for the pages that build
  // the next font on the widget's (the highlighter draws in them what the first lacks).
  QFont shown = font;
  shown.setStyleStrategy(QFont::NoFontMerging);
  return shown;
}

}  // namespace glyphdeck
