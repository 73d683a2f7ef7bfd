/*
 * Puts a text field and a size box in a row and reports a change of either through Changed, which
 * carries no value: the receiver reads Text and PixelSize. The setters go through the widgets, so
 * a call that alters a value emits Changed too.
 */
#include "SampleBar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace glyphdeck {

TSampleBar::TSampleBar(QWidget* parent)
    : QWidget(parent), FText(new QLineEdit(this)), FSize(new QSpinBox(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FText->setObjectName(QStringLiteral("SampleText"));
  FText->setPlaceholderText(tr("Each file's name"));
  FText->setAccessibleName(tr("Sample text"));
  FText->setClearButtonEnabled(true);
  FSize->setObjectName(QStringLiteral("SampleSize"));
  // Set before the value, which is clamped to it; SetPixelSize(200) likewise ends at 144.
  FSize->setRange(8, 144);
  FSize->setSuffix(tr(" px"));
  FSize->setAccessibleName(tr("Sample size"));
  FSize->setValue(DefaultPixelSize);
  layout->addWidget(FText, 1);
  layout->addWidget(FSize);
  connect(FText, &QLineEdit::textChanged, this, &TSampleBar::Changed);
  connect(FSize, &QSpinBox::valueChanged, this, &TSampleBar::Changed);
}

QString TSampleBar::Text() const {
  return FText->text();
}

int TSampleBar::PixelSize() const {
  return FSize->value();
}

void TSampleBar::SetText(const QString& text) {
  FText->setText(text);
}

void TSampleBar::SetPixelSize(int pixelSize) {
  FSize->setValue(pixelSize);
}

}  // namespace glyphdeck
