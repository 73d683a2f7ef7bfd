// Qt's public API takes no fallback lists, and a font that lets Qt merge others has Qt look
// for a family's fallbacks itself (time in the square of the system's fonts, for each family
// and script, again after every change to its database). So text is drawn without merging,
// and each run of characters the font lacks gets a format naming a family that has them.
#include "platform/fonts/QtFontFallbacks.h"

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
    if (!QChar::isSpace(character) && !FontHas(font, character))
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

}  // namespace

void PrepareFontFallbacks(const QFont& font, const QString& text) {
  FallbackRanges(font, text);
}

void DrawWithFallbacks(QPainter& painter, const QPointF& baseline, const QFont& font,
                       const QString& text) {
  const QFont single = Unmerged(font);
  const TRanges ranges = FallbackRanges(font, text);
  painter.setFont(single);
  if (ranges.isEmpty()) {
    painter.drawText(baseline, text);
    return;
  }
  QTextLayout layout(text, single, painter.device());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setFormats(ranges);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  layout.draw(&painter, QPointF(baseline.x(), baseline.y() - line.ascent()));
}

QFont ShowWithFallbacks(QTextDocument& document, const QFont& font) {
  auto* highlighter = dynamic_cast<TFallbackHighlighter*>(
      document.findChild<QSyntaxHighlighter*>(QString(), Qt::FindDirectChildrenOnly));
  if (highlighter == nullptr)
    highlighter = new TFallbackHighlighter(&document);
  highlighter->SetFont(font);
  return Unmerged(font);
}

}  // namespace glyphdeck
