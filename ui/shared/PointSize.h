// Font sizes the pages offer in points, as the renderer takes them: in pixels of the widget's
// screen.
#pragma once

#include <QWidget>

namespace glyphdeck {

inline double PixelsOfPoints(const QWidget& widget, int points) {
  return points * widget.logicalDpiY() / 72.0;
}

}  // namespace glyphdeck
