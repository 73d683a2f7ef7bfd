/*
 * The button, Escape and the window's close all end in FOnCancel, and none of them hides the
 * dialog itself.
 */
#include "FactsWaitForm.h"

#include <QCloseEvent>
#include <algorithm>
#include <limits>

#include "ui/shared/DialogTitleBar.h"
#include "ui/shared/FormFonts.h"
#include "ui_FactsWaitForm.h"

namespace glyphdeck {
namespace {

// The progress bar counts in int, so a larger count is held at the greatest int instead of turning
// negative.
int ProgressValue(std::size_t count) {
  return static_cast<int>(
      std::min<std::size_t>(count, static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

}  // namespace

TFactsWaitForm::TFactsWaitForm(QWidget& window, std::function<void()> onCancel)
    : QDialog(&window, kDialogTitleBar),
      FOnCancel(std::move(onCancel)),
      FForm(std::make_unique<Ui::FactsWaitForm>()) {
  FForm->setupUi(this);
  setFont(FormFont());
  connect(FForm->BtnCancel, &QPushButton::clicked, this, [this] { FOnCancel(); });
}

TFactsWaitForm::~TFactsWaitForm() = default;

void TFactsWaitForm::ShowProgress(std::size_t done, std::size_t total) {
  FForm->PbFilesRead->setMaximum(ProgressValue(total));
  FForm->PbFilesRead->setValue(ProgressValue(done));
}

void TFactsWaitForm::closeEvent(QCloseEvent* event) {
  // An accepted close would hide the dialog before the callback had decided anything.
  event->ignore();
  FOnCancel();
}

void TFactsWaitForm::reject() {
  FOnCancel();
}

}  // namespace glyphdeck
