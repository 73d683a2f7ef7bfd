#include "ParagraphLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "Carets.h"
#include "FreeTypeLibrary.h"
#include "LineBreaks.h"
#include "LineDrawing.h"
#include "Lines.h"

namespace glyphdeck::render {
namespace {

bool IsHardBreak(QChar character) {
  switch (character.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case u'\x85':
    case u'\x2028':
    case u'\x2029':
      return true;
    default:
      return false;
  }
}

// The length of text[start, end) without the hard break it ends in.
int WithoutHardBreak(const QString& text, int start, int end) {
  while (end > start && IsHardBreak(text[end - 1]))
    --end;
  return end - start;
}

// The direction of the paragraph that starts at the position (the text up to a hard break).
TDirection ParagraphDirection(const QString& text, int start) {
  int end = start;
  while (end < text.size() && !IsHardBreak(text[end]))
    ++end;
  return DirectionOf(text, start, end - start);
}

TDirection LineDirection(const TParagraphLayout::TLine& line) {
  return line.RightToLeft ? TDirection::RightToLeft : TDirection::LeftToRight;
}

// The widths of a paragraph's pieces, from one shaping of the whole paragraph rather than a
// shaping of each piece: a piece's width is the advance of the glyphs of its clusters, which
// differs from the piece shaped alone only by what shaping carries across a break (kerning, a
// ligature). Lines are shaped as lines only where they are drawn or edited.
class TParagraphWidths {
 public:
  TParagraphWidths(const TSampleFont& font, const QString& text, int start, TDirection direction)
      : FStart(start) {
    int end = start;
    while (end < text.size() && !IsHardBreak(text[end]))
      ++end;
    FText = text.mid(start, end - start);
    FAdvances.assign(static_cast<std::size_t>(FText.size()) + 1, 0.0);
    const TDrawnLine whole = LineFor(font, FText, direction);
    if (!whole.Shaped || FText.isEmpty())
      return;
    for (const TGlyphRun& run : whole.Shaped->Runs) {
      for (const TShapedGlyph& glyph : run.Glyphs) {
        const int at = std::clamp(glyph.Cluster, 0, static_cast<int>(FText.size()) - 1);
        FAdvances[static_cast<std::size_t>(at) + 1] += glyph.Advance;
      }
    }
    std::partial_sum(FAdvances.begin(), FAdvances.end(), FAdvances.begin());
  }

  // The width of text[start, start + length) without the spaces it ends in.
  double Of(int start, int length) const {
    const int from = start - FStart;
    int to = std::min(from + length, static_cast<int>(FText.size()));
    while (to > from && FText[to - 1].isSpace())
      --to;
    if (from < 0 || to <= from)
      return 0;
    return FAdvances[static_cast<std::size_t>(to)] - FAdvances[static_cast<std::size_t>(from)];
  }

 private:
  int FStart;
  QString FText;
  std::vector<double> FAdvances;  // before each position
};

}  // namespace

struct TParagraphLayout::TData {
  TSampleFont Font;
  TSampleResult Result;
  double LineHeight = 0;
  std::vector<TLine> Lines;
  std::vector<QString> Texts;
  // Each line's carets, made when first asked for, under the renderer's lock: a view shows and
  // edits a few of its lines at a time.
  mutable std::vector<std::vector<double>> Carets;

  void AddLine(const QString& text, int start, int length, TDirection direction, double width) {
    const double top = static_cast<double>(Lines.size()) * LineHeight;
    Lines.push_back(
        {start, length, top, top + Result.Ascent, width, direction == TDirection::RightToLeft});
    Texts.push_back(text.mid(start, length));
    Carets.emplace_back();
  }

  const std::vector<double>& CaretsOfLine(std::size_t index) const {
    std::vector<double>& carets = Carets[index];
    if (carets.empty()) {
      const TDrawnLine drawn = LineFor(Font, Texts[index], LineDirection(Lines[index]));
      carets = drawn.Shaped ? CaretsOf(*drawn.Shaped)
                            : std::vector<double>(Texts[index].size() + 1, 0.0);
    }
    return carets;
  }
};

TParagraphLayout::TParagraphLayout(const TSampleFont& font, const QString& text, double width) {
  const std::lock_guard lock(RendererLock());
  auto data = std::make_shared<TData>();
  data->Font = font;
  data->Result = LineFor(font, QString()).Result;
  data->LineHeight = std::ceil(data->Result.Height());
  int start = 0;
  int lastFit = 0;
  TDirection direction = ParagraphDirection(text, 0);
  TParagraphWidths widths(font, text, 0, direction);
  for (const TBreak& at : LineBreaksOf(text, font.Language)) {
    const int length = WithoutHardBreak(text, start, at.Position);
    if (width > 0 && lastFit > start && data->Result.Drawn && widths.Of(start, length) > width) {
      data->AddLine(text, start, lastFit - start, direction, widths.Of(start, lastFit - start));
      start = lastFit;
    }
    lastFit = at.Position;
    if (at.Hard) {
      const int line = WithoutHardBreak(text, start, at.Position);
      data->AddLine(text, start, line, direction, widths.Of(start, line));
      start = at.Position;
      direction = ParagraphDirection(text, start);
      widths = TParagraphWidths(font, text, start, direction);
    }
  }
  if (start < text.size() || data->Lines.empty() ||
      data->Lines.back().Start + data->Lines.back().Length < start) {
    const int line = static_cast<int>(text.size()) - start;
    data->AddLine(text, start, line, direction, widths.Of(start, line));
  }
  data->Result.Width = 0;
  for (const TLine& line : data->Lines)
    data->Result.Width = std::max(data->Result.Width, line.Width);
  FData = std::move(data);
}

const TSampleResult& TParagraphLayout::Result() const {
  return FData->Result;
}

const std::vector<TParagraphLayout::TLine>& TParagraphLayout::Lines() const {
  return FData->Lines;
}

double TParagraphLayout::LineHeight() const {
  return FData->LineHeight;
}

double TParagraphLayout::Height() const {
  return FData->LineHeight * static_cast<double>(FData->Lines.size());
}

int TParagraphLayout::LineOf(int position) const {
  const auto& lines = FData->Lines;
  const auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                      [](int at, const TLine& line) { return at < line.Start; });
  return std::max(0, static_cast<int>(after - lines.begin()) - 1);
}

double TParagraphLayout::CaretX(int position) const {
  const int index = LineOf(position);
  const TLine& line = FData->Lines[static_cast<std::size_t>(index)];
  const std::lock_guard lock(RendererLock());
  const std::vector<double>& carets = FData->CaretsOfLine(static_cast<std::size_t>(index));
  return carets[static_cast<std::size_t>(std::clamp(position - line.Start, 0, line.Length))];
}

int TParagraphLayout::PositionAt(const QPointF& point) const {
  const int count = static_cast<int>(FData->Lines.size());
  const int index =
      FData->LineHeight > 0
          ? std::clamp(static_cast<int>(std::floor(point.y() / FData->LineHeight)), 0, count - 1)
          : 0;
  const TLine& line = FData->Lines[static_cast<std::size_t>(index)];
  const std::lock_guard lock(RendererLock());
  const std::vector<double>& carets = FData->CaretsOfLine(static_cast<std::size_t>(index));
  const QString& text = FData->Texts[static_cast<std::size_t>(index)];
  int best = 0;
  for (int at = 0; at <= line.Length; ++at) {
    // No caret inside a surrogate pair.
    if (at < line.Length && text[at].isLowSurrogate())
      continue;
    if (std::abs(carets[static_cast<std::size_t>(at)] - point.x()) <
        std::abs(carets[static_cast<std::size_t>(best)] - point.x())) {
      best = at;
    }
  }
  return line.Start + best;
}

std::vector<std::pair<double, double>> TParagraphLayout::SelectionSpans(int lineIndex, int from,
                                                                        int to) const {
  std::vector<std::pair<double, double>> spans;
  if (lineIndex < 0 || lineIndex >= static_cast<int>(FData->Lines.size()))
    return spans;
  const TLine& line = FData->Lines[static_cast<std::size_t>(lineIndex)];
  const std::lock_guard lock(RendererLock());
  const TDrawnLine drawn =
      LineFor(FData->Font, FData->Texts[static_cast<std::size_t>(lineIndex)], LineDirection(line));
  if (!drawn.Shaped)
    return spans;
  const std::vector<double>& carets = FData->CaretsOfLine(static_cast<std::size_t>(lineIndex));
  for (const TGlyphRun& run : drawn.Shaped->Runs) {
    const int runEnd = run.Text.Start + run.Text.Length;
    const int first = std::max(from - line.Start, run.Text.Start);
    const int last = std::min(to - line.Start, runEnd);
    if (first >= last)
      continue;
    const double start = carets[static_cast<std::size_t>(first)];
    const double end = last < runEnd ? carets[static_cast<std::size_t>(last)] : RunEnd(run);
    spans.emplace_back(std::min(start, end), std::max(start, end));
  }
  // Runs of one direction that abut (a face's run beside a fallback face's) show as one.
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> joined;
  for (const auto& span : spans) {
    if (!joined.empty() && span.first <= joined.back().second + 0.01)
      joined.back().second = std::max(joined.back().second, span.second);
    else
      joined.push_back(span);
  }
  return joined;
}

void TParagraphLayout::Draw(QPainter& painter, const QPointF& topLeft) const {
  const std::lock_guard lock(RendererLock());
  const QRgb colour = painter.pen().color().rgba();
  // Only the lines on the device (in its own coordinates, which a widget's painter has apart
  // from where the widget lies in its window): a memo shows a few of its lines at a time.
  const QPaintDevice* device = painter.device();
  const double deviceHeight = device != nullptr ? device->height() * device->devicePixelRatioF()
                                                : std::numeric_limits<double>::max();
  const QTransform toDevice = painter.combinedTransform();
  for (std::size_t i = 0; i < FData->Lines.size(); ++i) {
    const double top = toDevice.map(topLeft + QPointF(0, FData->Lines[i].Top)).y();
    const double bottom =
        toDevice.map(topLeft + QPointF(0, FData->Lines[i].Top + FData->LineHeight)).y();
    if (std::max(top, bottom) < 0 || std::min(top, bottom) > deviceHeight)
      continue;
    // Taken again, so that nothing of a forgotten file is drawn from the layout.
    const TDirection direction = LineDirection(FData->Lines[i]);
    const TDrawnLine drawn = LineFor(FData->Font, FData->Texts[i], direction);
    if (drawn.Result.Drawn) {
      DrawLineOnDevice(painter, topLeft + QPointF(0, FData->Lines[i].Top), FData->Font,
                       FData->Texts[i], direction, drawn, colour);
    }
  }
}

}  // namespace glyphdeck::render
