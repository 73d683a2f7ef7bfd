#include "TitleWidth.h"

#include <QFont>
#include <QFontMetrics>

namespace glyphdeck {
namespace {

// Qt 6.4's decoration: the title in 14 pixels; three buttons of 24 pixels with 5 between and
// around them and 8 at the right edge, and a border of 3.
constexpr int kTitlePixels = 14;
constexpr int kButtons = 3 * 24 + 3 * 5 + 8;
constexpr int kBorders = 2 * 3;

}  // namespace

int WidthForTitle(const QString& platformName, const QString& title) {
  if (platformName != QLatin1String("wayland"))
    return 0;
  QFont font;
  font.setPixelSize(kTitlePixels);
  // Centred over the frame, the title keeps clear of the buttons on both sides.
  return QFontMetrics(font).horizontalAdvance(title) + 2 * kButtons - kBorders;
}

}  // namespace glyphdeck
