// A command that needs the facts of every file queued so far (a selection by language): run
// at once when the index has none pending, else once it is idle, with the progress dialog
// shown meanwhile, whose "Cancel" forgets the command. The window stays usable while it waits.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "gather/iFontFactsIndex.h"

class QWidget;

namespace glyphdeck {

class TFactsWaitForm;

class TFactsWait : public QObject {
 public:
  // The dialog shows over owner's window.
  TFactsWait(TFontFactsIndex& facts, QWidget& owner);
  ~TFactsWait() override;

  // Runs the command now or once the index is idle; a command that waits is replaced.
  void Run(std::function<void()> command);
  // Forgets the command that waits, if any.
  void Cancel();

 private:
  void Idle();

  TFontFactsIndex& FFacts;
  QWidget& FOwner;
  std::function<void()> FCommand;
  QPointer<TFactsWaitForm> FForm;  // the window's child, made when first needed
};

}  // namespace glyphdeck
