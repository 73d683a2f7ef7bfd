// The main window's image list: 16 pictures of 16 × 16 pixels drawn in code. Pictures 0 to 7
// are the mark tags, 8 to 15 the icons of the eight lists, both in the mark colours White,
// Gray, Red, Yellow, Green, Cyan, Blue, Magenda.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <array>

#include "model/iFont.h"

class QPainter;

namespace glyphdeck {

inline constexpr int FirstListPicture = 8;

// The colour of a mark (0 to 7).
QColor MarkColour(TMark mark);

// A small window within the 16 × 16 square at the painter's origin: black frame, grey title
// strip, the body inside a white border.
void PaintSmallWindow(QPainter& painter, const QColor& body);

// A mark tag slanted from lower left to upper right within the 16 × 16 square at the
// painter's origin: black outline, white tip at the upper right, the body in the colour.
void PaintMarkTag(QPainter& painter, const QColor& colour);

class TImageList {
 public:
  static constexpr int Count = 16;
  static constexpr int Size = 16;

  // Needs a Qt GUI application. Each picture is drawn when first asked for.
  const QPixmap& Picture(int index) const;
  QIcon Icon(int index) const { return QIcon(Picture(index)); }

 private:
  mutable std::array<QPixmap, Count> FPictures;
};

}  // namespace glyphdeck
