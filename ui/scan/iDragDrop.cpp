/*
 * Filters the drag events of one widget and turns a drop of local files into a call of the
 * callback. The paths are read while the drop event is alive, but the callback runs later from the
 * event loop, so the drag is answered before any work starts. The widget's earlier acceptDrops
 * setting is put back on destruction.
 */
#include "iDragDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <exception>

#include "platform/desktop/FileUrlPath.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck {
namespace {

const QString kUriList = QStringLiteral("text/uri-list");

// A copy, never a move: a file manager deletes what it believes was moved. A link leaves the
// files alone too, for a source that offers nothing else.
Qt::DropAction HarmlessAction(const QDropEvent& event) {
  if (event.possibleActions().testFlag(Qt::CopyAction))
    return Qt::CopyAction;
  if (event.possibleActions().testFlag(Qt::LinkAction))
    return Qt::LinkAction;
  return Qt::IgnoreAction;
}

bool Acceptable(const QDropEvent& event) {
  return event.mimeData()->hasFormat(kUriList) && HarmlessAction(event) != Qt::IgnoreAction;
}

// The paths of the list's local file URLs, in list order; comments and other URLs left out.
std::vector<std::string> LocalPaths(const QByteArray& uriList) {
  std::vector<std::string> paths;
  for (QByteArray line : uriList.split('\n')) {
    if (line.endsWith('\r'))
      line.chop(1);
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    if (auto path = FileUrlPath(std::string_view(line.constData(), line.size())))
      paths.push_back(std::move(*path));
  }
  return paths;
}

}  // namespace

TShellDrop::TShellDrop(QWidget& control, TShellDropEvent onDrop)
    : FControl(&control), FOldAcceptDrops(control.acceptDrops()), FOnDrop(std::move(onDrop)) {
  control.setAcceptDrops(true);
  control.installEventFilter(this);
}

TShellDrop::~TShellDrop() {
  if (FControl) {
    FControl->removeEventFilter(this);
    FControl->setAcceptDrops(FOldAcceptDrops);
  }
}

bool TShellDrop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!FEnabled || watched != FControl ||
      (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)) {
    return QObject::eventFilter(watched, event);
  }
  // Qt's drag enter and drag move events derive from QDropEvent, so one cast serves all three
  // types.
  auto& drag = static_cast<QDropEvent&>(*event);
  if (!Acceptable(drag)) {
    drag.ignore();
  } else if (type == QEvent::Drop) {
    Drop(drag);
  } else {
    drag.setDropAction(HarmlessAction(drag));
    drag.accept();
  }
  // Handled here even when refused, so the widget's own drag handling does not see the event.
  return true;
}

void TShellDrop::Drop(QDropEvent& event) {
  std::vector<std::string> names = LocalPaths(event.mimeData()->data(kUriList));
  // Acceptable checks only the format and the action; a list of nothing but web addresses gets
  // this far and is refused here.
  if (names.empty()) {
    event.ignore();
    return;
  }
  event.setDropAction(HarmlessAction(event));
  event.accept();
  // Bound to this object, so the call is discarded if the object is destroyed first. Standard
  // exceptions are caught inside, as they must not pass through Qt's event loop.
  QMetaObject::invokeMethod(
      this,
      [this, names = std::move(names)] {
        try {
          FOnDrop(SortDroppedNames(names));
        } catch (const std::exception& error) {
          ShowErrorBox(DisplayText(error.what()));
        }
      },
      Qt::QueuedConnection);
}

}  // namespace glyphdeck
