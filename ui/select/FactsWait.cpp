/*
 * Holds at most one command until the facts index has nothing pending. Run either calls the
 * command directly or stores it and shows the form; the index's Idle signal later runs it, while
 * the form's callback drops it through Cancel.
 */
#include "FactsWait.h"

#include <QStyle>
#include <QWidget>

#include "FactsWaitForm.h"

namespace glyphdeck {

TFactsWait::TFactsWait(TFontFactsIndex& facts, QWidget& owner) : FFacts(facts), FOwner(owner) {
  connect(&facts, &TFontFactsIndex::Progress, this, [this](std::size_t done, std::size_t total) {
    if (FForm)
      FForm->ShowProgress(done, total);
  });
  connect(&facts, &TFontFactsIndex::Idle, this, &TFactsWait::Idle);
}

TFactsWait::~TFactsWait() {
  delete FForm.data();
}

void TFactsWait::Run(std::function<void()> command) {
  if (FFacts.Pending() == 0) {
    Cancel();
    command();
    return;
  }
  FCommand = std::move(command);
  QWidget& window = *FOwner.window();
  if (!FForm)
    FForm = new TFactsWaitForm(window, [this] { Cancel(); });
  FForm->setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, FForm->sizeHint(), window.geometry()));
  FForm->show();
}

void TFactsWait::Cancel() {
  FCommand = nullptr;
  if (FForm)
    FForm->hide();
}

void TFactsWait::Idle() {
  // A drop may have queued more files since the index said so.
  if (!FCommand || FFacts.Pending() != 0)
    return;
  // Moved into a local because Cancel clears FCommand; the command may then call Run and store a
  // successor without destroying itself.
  const std::function<void()> command = std::move(FCommand);
  Cancel();
  command();
}

}  // namespace glyphdeck
