// Makes one widget a target for files and folders dragged from a file manager.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gather/iDroppedNames.h"

namespace glyphdeck {

// One drop: the existing files and the existing folders, each in drop order (duplicates kept).
using TShellDropEvent = std::function<void(TDroppedNames dropped)>;

class TShellDrop : public QObject {
 public:
  // Attaches to control (for a list view, its viewport); drops are taken from Enable on.
  TShellDrop(QWidget& control, TShellDropEvent onDrop);
  // Detaches from the control.
  ~TShellDrop() override;
  TShellDrop(const TShellDrop&) = delete;
  TShellDrop& operator=(const TShellDrop&) = delete;

  void Enable() { FEnabled = true; }

 protected:
  // Takes a text/uri-list of local files as a copy, and refuses every other drag. The drop is
  // accepted at once; its names are sorted and handed to onDrop from a queued call, so the
  // dragging program never waits for what onDrop does; an error from onDrop is shown in the
  // error box.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Drop(class QDropEvent& event);

  const QPointer<QWidget> FControl;
  const bool FOldAcceptDrops;
  bool FEnabled = false;
  const TShellDropEvent FOnDrop;
};

}  // namespace glyphdeck
