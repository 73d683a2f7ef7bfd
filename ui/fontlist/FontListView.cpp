#include "FontListView.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <limits>

#include "FontListModel.h"
#include "ui/shared/CachedScrollBarGroove.h"

namespace glyphdeck {
namespace {

constexpr int kHintAgainMs = 1000;

QString Paragraph(const char* style, const QString& html) {
  return QStringLiteral("<p style=\"") + QLatin1String(style) + QStringLiteral("\">") + html +
         QStringLiteral("</p>");
}

// The hint text as it must be shown: every character as it is, CR LF as line breaks and no
// others. A tooltip wraps rich text at a width of its own choosing, inside a long path or a
// family name; preformatted text it does not break. Only a languages line may wrap, after
// its commas (a font covers up to some hundred languages), never inside a code ("zh-cn").
QString PlainHint(QString text, bool languagesLast) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const qsizetype lastBreak = text.lastIndexOf('\n');
  if (!languagesLast || lastBreak < 0)
    return Paragraph("white-space:pre", text.toHtmlEscaped());
  QString languages = text.mid(lastBreak + 1).toHtmlEscaped();
  languages.replace(',', QStringLiteral(",\u200B")).replace('-', QStringLiteral("-\u2060"));
  return Paragraph("white-space:pre;margin-bottom:0", text.left(lastBreak).toHtmlEscaped()) +
         Paragraph("margin-top:0", languages);
}

}  // namespace

TFontListView::TFontListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CacheScrollBarGroove(*verticalScrollBar());
  setContextMenuPolicy(Qt::CustomContextMenu);
  FHintAgain.setInterval(kHintAgainMs);
  connect(&FHintAgain, &QTimer::timeout, this, &TFontListView::AskForHintAgain);
}

std::pair<int, int> TFontListView::VisibleRows() const {
  const int rows = model()->rowCount();
  if (rows == 0)
    return {0, -1};
  const QModelIndex first = indexAt(QPoint(0, 0));
  const QModelIndex last = indexAt(QPoint(0, viewport()->height() - 1));
  return {first.isValid() ? first.row() : 0, last.isValid() ? last.row() : rows - 1};
}

void TFontListView::RepaintRow(int row) {
  viewport()->repaint(visualRect(model()->index(row, 0)));
}

void TFontListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();  // the pop-up acts on the rows selected before
    return;
  }
  QListView::mousePressEvent(event);
}

void TFontListView::keyPressEvent(QKeyEvent* event) {
  // Shift+F10 is the menu key of keyboards without one; the pop-up opens at the focus row.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    event->accept();
    const QModelIndex focusRow = currentIndex();
    emit customContextMenuRequested(focusRow.isValid() ? visualRect(focusRow).center() : QPoint());
    return;
  }
  QListView::keyPressEvent(event);
}

bool TFontListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    ShowListHint(*static_cast<QHelpEvent*>(event));
    return true;
  }
  return QListView::viewportEvent(event);
}

void TFontListView::ShowListHint(const QHelpEvent& event) {
  const QModelIndex index = indexAt(event.pos());
  const QString text = index.data(Qt::ToolTipRole).toString();
  if (text.isEmpty()) {
    FHintAgain.stop();
    QToolTip::hideText();
    return;
  }
  FHintRect = visualRect(index);
  const bool languagesLast = !index.data(TFontListModel::LanguagesRole).isNull();
  QToolTip::showText(event.globalPos(), PlainHint(text, languagesLast), viewport(), FHintRect,
                     std::numeric_limits<int>::max());
  FHintAgain.start();
}

void TFontListView::AskForHintAgain() {
  const QPoint global = QCursor::pos();
  const QPoint local = viewport()->mapFromGlobal(global);
  if (!QToolTip::isVisible() || !FHintRect.contains(local)) {
    FHintAgain.stop();
    return;
  }
  // Through the event, so that whatever switches hints off sees this request too.
  QHelpEvent again(QEvent::ToolTip, local, global);
  QCoreApplication::sendEvent(viewport(), &again);
}

}  // namespace glyphdeck
