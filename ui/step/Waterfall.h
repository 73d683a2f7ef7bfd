// The STEP page's waterfall: one line of the sample at each of a row of sizes, each drawn by
// the sample renderer in the sample's face and labelled with its size in points.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {

inline constexpr std::array<int, 9> WaterfallPoints{8, 10, 12, 14, 18, 24, 36, 48, 72};

class TWaterfall : public QWidget {
  Q_OBJECT

 public:
  explicit TWaterfall(QWidget* parent = nullptr);

  // The face (its pixel size is replaced by each line's) and the line to show.
  void SetSample(const render::TSampleFont& font, const QString& line);
  // The top of each size's line, in the widget, in the order of WaterfallPoints.
  std::array<int, WaterfallPoints.size()> LineTops() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int LineHeight(std::size_t index) const;
  int LabelWidth() const;

  render::TSampleFont FFont;
  QString FLine;
  mutable std::array<int, WaterfallPoints.size()> FHeights{};
  mutable int FHeightsDpi = 0;  // the screen's the heights were measured for; 0 before
};

}  // namespace glyphdeck
