#include "FontListView.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <limits>

#include "FontListModel.h"
#include "ListHint.h"
#include "ui/shared/CachedScrollBarGroove.h"

namespace glyphdeck {
namespace {

constexpr int kHintAgainMs = 1000;

QString Paragraph(const char* style, const QString& html) {
  return QStringLiteral("<p style=\"") + QLatin1String(style) + QStringLiteral("\">") + html +
         QStringLiteral("</p>");
}

// Lines that are cut stay within the widest whole line, or within this many average
// characters where the whole lines are shorter.
constexpr int kCutLineChars = 80;

// A line's first line, cut to the width with "…", which also stands for the lines after it.
QString CutToLine(const QString& line, const QFontMetrics& metrics, int width) {
  static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
  const qsizetype end = line.indexOf(lineBreak);
  const QString first = end < 0 ? line : line.left(end) + u'\u2026';
  return metrics.elidedText(first, Qt::ElideRight, width);
}

// The hint text as it must be shown: every character as it is, one line for each of the hint's
// lines. A tooltip wraps rich text at a width of its own choosing, inside a long path or a
// family name; preformatted text it does not break. Only a languages line may wrap, after
// its commas (a font covers up to some hundred languages), never inside a code ("zh-cn"); a
// long detail (a licence, a copyright) is cut to the hint's width.
QString HintHtml(const TListHint& hint, const QFontMetrics& metrics) {
  int width = kCutLineChars * metrics.averageCharWidth();
  for (const THintLine& line : hint)
    if (line.Fit == THintLine::TFit::Whole)
      width = std::max(width, metrics.horizontalAdvance(line.Label + line.Text));
  QString html;
  QStringList kept;
  const auto endKept = [&](bool last) {
    if (!kept.isEmpty())
      html +=
          Paragraph(last ? "white-space:pre" : "white-space:pre;margin-bottom:0", kept.join(u'\n'));
    kept.clear();
  };
  for (const THintLine& line : hint) {
    switch (line.Fit) {
      case THintLine::TFit::Whole:
        kept << (line.Label + line.Text).toHtmlEscaped();
        break;
      case THintLine::TFit::CutToLine:
        kept << CutToLine(line.Label + line.Text, metrics, width).toHtmlEscaped();
        break;
      case THintLine::TFit::WrapAfterCommas: {
        endKept(false);
        QString text = (line.Label + line.Text).toHtmlEscaped();
        text.replace(',', QStringLiteral(",\u200B")).replace('-', QStringLiteral("-\u2060"));
        html += Paragraph("margin-top:0;margin-bottom:0", text);
        break;
      }
    }
  }
  endKept(true);
  return html;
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

void TFontListView::paintEvent(QPaintEvent* event) {
  const QRegion region = event->region();
  if (region.rectCount() <= 1) {
    QListView::paintEvent(event);
    return;
  }
  for (const QRect& rect : region) {
    QPaintEvent part(rect);
    QListView::paintEvent(&part);
  }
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
  const auto hint = index.data(TFontListModel::HintRole).value<TListHint>();
  if (hint.isEmpty()) {
    FHintAgain.stop();
    QToolTip::hideText();
    return;
  }
  FHintRect = visualRect(index);
  QToolTip::showText(event.globalPos(), HintHtml(hint, QFontMetrics(QToolTip::font())), viewport(),
                     FHintRect, std::numeric_limits<int>::max());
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
