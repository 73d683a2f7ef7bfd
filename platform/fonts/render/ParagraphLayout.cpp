#include "ParagraphLayout.h"

namespace glyphdeck::render {

struct TParagraphLayout::TData {
  TSampleResult Result;
  std::vector<TLine> Lines;
};

TParagraphLayout::TParagraphLayout(const TSampleFont& font, const QString& text, double)
    : FData(std::make_shared<TData>(TData{MeasureSample(font, text), {}})) {}

const TSampleResult& TParagraphLayout::Result() const { return FData->Result; }
const std::vector<TParagraphLayout::TLine>& TParagraphLayout::Lines() const {
  return FData->Lines;
}
double TParagraphLayout::LineHeight() const { return FData->Result.Height(); }
double TParagraphLayout::Height() const { return 0; }
int TParagraphLayout::LineOf(int) const { return 0; }
double TParagraphLayout::CaretX(int) const { return 0; }
int TParagraphLayout::PositionAt(const QPointF&) const { return 0; }
std::vector<std::pair<double, double>> TParagraphLayout::SelectionSpans(int, int, int) const {
  return {};
}
void TParagraphLayout::Draw(QPainter&, const QPointF&) const {}

}  // namespace glyphdeck::render
