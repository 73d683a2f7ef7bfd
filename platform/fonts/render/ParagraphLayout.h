// A paragraph laid out in lines at a width, for the STEP memo and any view that edits text
// drawn by the sample renderer (SampleRenderer.h): ICU's line breaker chooses where lines may
// break, "\n" and U+2029 always break, and each line is shaped, bidi-ordered and drawn as
// DrawSample draws one line. Each paragraph is shaped whole to lay it out; a line is shaped as a
// line only when it is drawn or a caret on it is asked for.
//
// For an editable view over it:
//   Lines()              each line's text range, top, baseline and width, in pixels from the
//                        paragraph's top left;
//   LineOf(position)     the line a caret at the text position (UTF-16 index, 0..size) is on:
//                        a position where a line wraps is at the start of the next line;
//   CaretX(position)     the caret's x on its line (in visual order for mixed directions);
//   PositionAt(point)    the caret position nearest a point (a click, a drag);
//   SelectionSpans(...)  the x spans that show a selected range on a line (several where the
//                        directions mix);
//   Draw(painter, point) draws every line in the painter's pen colour.
// A layout is a value made once for a text, width and font (copies share it); make a new one
// when any of them changes. Lines of an unopenable face are laid out empty, Result() says why.
#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "SampleRenderer.h"

class QPainter;

namespace glyphdeck::render {

class TParagraphLayout {
 public:
  struct TLine {
    int Start = 0;   // the first text position of the line
    int Length = 0;  // its text, with the spaces it ends in, without a hard break
    double Top = 0;
    double Baseline = 0;
    double Width = 0;  // without the trailing spaces, as measured in its paragraph
    // The direction of its paragraph (the text up to a hard break), from the paragraph's
    // first strong character; a view may align such a line to the right.
    bool RightToLeft = false;
  };

  // Lays out the text in lines no wider than the width (a word wider than that has a line of
  // its own; a width of 0 or less breaks only at hard breaks).
  TParagraphLayout(const TSampleFont& font, const QString& text, double width);

  const TSampleResult& Result() const;
  const std::vector<TLine>& Lines() const;
  double LineHeight() const;
  double Height() const;

  int LineOf(int position) const;
  double CaretX(int position) const;
  int PositionAt(const QPointF& point) const;
  std::vector<std::pair<double, double>> SelectionSpans(int line, int from, int to) const;

  void Draw(QPainter& painter, const QPointF& topLeft) const;

 private:
  struct TData;
  std::shared_ptr<const TData> FData;
};

}  // namespace glyphdeck::render
