// The bar above the font list while samples are shown: the one-line sample text (empty for
// each file's own name) and the samples' pixel size.
#pragma once

#include <QWidget>

class QLineEdit;
class QSpinBox;

namespace glyphdeck {

class TSampleBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int DefaultPixelSize = 24;

  explicit TSampleBar(QWidget* parent = nullptr);

  QString Text() const;
  int PixelSize() const;
  void SetText(const QString& text);
  void SetPixelSize(int pixelSize);

 signals:
  void Changed();

 private:
  QLineEdit* FText;
  QSpinBox* FSize;
};

}  // namespace glyphdeck
