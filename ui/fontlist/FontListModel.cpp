#include "FontListModel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "ListHint.h"
#include "gather/iFontFactsIndex.h"
#include "platform/fonts/FontPreview.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/MarkCaptions.h"

namespace glyphdeck {
namespace {

// What a screen reader says for a row: its number and name, and in words what the row's box
// and colour show.
QString AccessibleRowText(int row, const TFontFile& entry) {
  const QString number = QString::number(row).rightJustified(3, u'0');
  const QString name = DisplayText(entry.ShortName());
  const QString state =
      entry.Installed() ? QCoreApplication::translate("glyphdeck::TFontListModel", "installed")
                        : QCoreApplication::translate("glyphdeck::TFontListModel", "not installed");
  const QString mark = entry.Mark() == NoMark
                           ? QCoreApplication::translate("glyphdeck::TFontListModel", "no mark")
                           : QCoreApplication::translate("glyphdeck::TFontListModel", "mark %1")
                                 .arg(MarkColourCaption(entry.Mark()));
  return number + u' ' + name + QStringLiteral(", ") + state + QStringLiteral(", ") + mark;
}

// Tall enough for most faces' ascent and descent at the size.
int RowHeightFor(int pixelSize) {
  return std::max(TFontListModel::PlainRowHeight, pixelSize * 3 / 2 + 4);
}

}  // namespace

TFontListModel::TFontListModel(const TListSession& session, QObject* parent)
    : QAbstractListModel(parent),
      FSession(session),
      FList(session.FontFiles()),
      FRowCount(static_cast<int>(FList.Count())),
      FSamples(std::make_unique<TListSamples>()) {
  connect(FSamples.get(), &TListSamples::Ready, this, &TFontListModel::SampleReady);
  connect(&session, &TListSession::ListLoaded, this, &TFontListModel::ListLoaded);
  connect(&session, &TListSession::RowsInserted, this, &TFontListModel::RowsInserted);
  connect(&session, &TListSession::RowsRemoving, this, &TFontListModel::RowsRemoving);
  connect(&session, &TListSession::RowsRemoved, this, &TFontListModel::RowsRemoved);
  connect(&session, &TListSession::RowsChanged, this, &TFontListModel::RowsChanged);
  connect(&session, &TListSession::Reordering, this, &TFontListModel::Reordering);
  connect(&session, &TListSession::Reordered, this, &TFontListModel::Reordered);
  connect(&session, &TListSession::TryAsIsChanged, this, &TFontListModel::AllRowsChanged);
}

QModelIndex TFontListModel::index(int row, int column, const QModelIndex& parent) const {
  return row >= 0 && row < FRowCount && column == 0 && !parent.isValid() ? createIndex(row, column)
                                                                         : QModelIndex();
}

int TFontListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FRowCount;
}

QVariant TFontListModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (!index.isValid() || row < 0 || static_cast<std::size_t>(row) >= FList.Count())
    return {};
  const TFontFile& entry = FList.Files(static_cast<std::size_t>(row));
  switch (role) {
    case Qt::DisplayRole:
      // Not asprintf: its locale-aware formatting is a good part of a row's paint.
      return QString::number(row).rightJustified(3, u'0') + u' ' + DisplayText(entry.StatusName());
    case Qt::AccessibleTextRole:
      return AccessibleRowText(row, entry);
    case Qt::ToolTipRole:
      return HintText(ListHint(entry, FSession.Facts().Facts(entry.FileName())));
    case HintRole:
      return QVariant::fromValue(ListHint(entry, FSession.Facts().Facts(entry.FileName())));
    case MarkRole:
      return static_cast<int>(entry.Mark());
    case PreviewFontRole:
      if (!FSession.TryAsIs())
        return {};
      if (std::optional<render::TSampleFont> font = PreviewFont(entry, 0))
        return QVariant::fromValue(std::move(*font));
      return {};
    case SampleRole:
      return SampleOf(row, entry);
    case RowHeightRole:
      return RowHeight();
    default:
      return {};
  }
}

int TFontListModel::RowHeight() const {
  return FSamplesShown ? RowHeightFor(FSamplePixelSize) : PlainRowHeight;
}

QVariant TFontListModel::SampleOf(int row, const TFontFile& entry) const {
  if (!FSamplesShown)
    return {};
  const QString text = FSampleText.isEmpty() ? DisplayText(entry.ShortName()) : FSampleText;
  const TListSample* sample =
      FSamples->Sample({std::string(entry.FileName()), text, FSamplePixelSize,
                        qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0},
                       row);
  return sample != nullptr ? QVariant::fromValue(*sample) : QVariant();
}

// Only the row is painted again where it still shows the file; the rows have moved otherwise.
void TFontListModel::SampleReady(const std::string& file, int row) {
  if (row >= 0 && row < FRowCount && FList.Files(static_cast<std::size_t>(row)).FileName() == file)
    emit dataChanged(index(row), index(row), {SampleRole});
  else
    AllRowsChanged();
}

void TFontListModel::ShowSamples(bool shown, const QString& text, int pixelSize) {
  if (shown == FSamplesShown && text == FSampleText && pixelSize == FSamplePixelSize)
    return;
  emit layoutAboutToBeChanged();
  FSamplesShown = shown;
  FSampleText = text;
  FSamplePixelSize = pixelSize;
  emit layoutChanged();
}

void TFontListModel::ForgetSamples(const TRowRanges& rows) {
  if (!FSamples->HoldsAny())
    return;  // samples off, or none drawn yet: a change of every row costs nothing here
  std::unordered_set<std::string> files;
  for (const TRowRange& run : rows) {
    for (int row = run.First; row <= run.Last; ++row)
      files.emplace(FList.Files(static_cast<std::size_t>(row)).FileName());
  }
  FSamples->Forget(files);
}

void TFontListModel::ListLoaded() {
  FSamples->ForgetAll();
  beginResetModel();
  FRowCount = static_cast<int>(FList.Count());
  endResetModel();
}

void TFontListModel::RowsInserted(int first, int last) {
  beginInsertRows({}, first, last);
  FRowCount += last - first + 1;
  endInsertRows();
}

// One removal of rows each would cost every run of them a pass over the selection and the
// persistent indexes.
void TFontListModel::RowsRemoving(const TRowRanges& rows) {
  ForgetSamples(rows);
  if (rows.size() == 1)
    beginRemoveRows({}, rows.front().First, rows.front().Last);
  else
    emit layoutAboutToBeChanged();
}

void TFontListModel::RowsRemoved(const TRowRanges& rows) {
  FRowCount -= RowCountOf(rows);
  if (rows.size() == 1) {
    endRemoveRows();
    // The rows that moved up show their new numbers.
    if (rows.front().First < FRowCount)
      emit dataChanged(index(rows.front().First), index(FRowCount - 1));
    return;
  }
  std::vector<int> removedBefore(rows.size() + 1, 0);  // the rows of the runs before each run
  for (std::size_t i = 0; i < rows.size(); ++i)
    removedBefore[i + 1] = removedBefore[i] + rows[i].Last - rows[i].First + 1;
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& index : from) {
    const int row = index.row();
    // The first run that does not end before the row.
    const auto run = std::partition_point(rows.begin(), rows.end(),
                                          [row](const TRowRange& r) { return r.Last < row; });
    const bool removed = run != rows.end() && run->First <= row;
    to.append(removed ? QModelIndex()
                      : createIndex(
                            row - removedBefore[static_cast<std::size_t>(run - rows.begin())], 0));
  }
  changePersistentIndexList(from, to);
  emit layoutChanged();
}

void TFontListModel::RowsChanged(int first, int last) {
  ForgetSamples({{first, last}});
  emit dataChanged(index(first), index(last));
}

// The persistent indexes (the selection, the focus row) stay where they are: the rows keep
// their positions and show other entries.
void TFontListModel::Reordering() {
  emit layoutAboutToBeChanged({}, VerticalSortHint);
}

void TFontListModel::Reordered() {
  emit layoutChanged({}, VerticalSortHint);
}

void TFontListModel::AllRowsChanged() {
  // With no rows there is no valid index to announce.
  if (FRowCount > 0)
    emit dataChanged(index(0), index(FRowCount - 1));
}

}  // namespace glyphdeck
