// A page's command button: its 16 × 16 picture above its caption, both laid out inside the
// button's fixed size. The style draws only the panel: a style with wide margins (Adwaita)
// would centre picture and caption together and cut the picture's top off.
#pragma once

#include <QToolButton>

namespace glyphdeck {

class TCommandButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace glyphdeck
