#include "FontListModel.h"

#include <QCoreApplication>
#include <QStringList>

#include "gather/iFontFactsIndex.h"
#include "platform/fonts/FontPreview.h"
#include "ui/shared/DisplayText.h"

namespace glyphdeck {
namespace {

// "Languages:" and the codes, joined by "," as the hint's other lists are.
QString LanguagesLine(const TFontFacts& facts) {
  QStringList codes;
  for (const std::string& code : facts.Languages)
    codes << QString::fromStdString(code);
  return QCoreApplication::translate("glyphdeck::TFontListModel", "Languages:") +
         codes.join(QLatin1Char(','));
}

}  // namespace

TFontListModel::TFontListModel(const TListSession& session, QObject* parent)
    : QAbstractListModel(parent), FSession(session), FList(session.FontFiles()) {}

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
    case Qt::ToolTipRole: {
      const QString info = DisplayText(entry.InfoText());
      const TFontFacts* facts = FSession.Facts().Facts(entry.FileName());
      return facts != nullptr ? info + QStringLiteral("\r\n") + LanguagesLine(*facts) : info;
    }
    case LanguagesRole:
      if (const TFontFacts* facts = FSession.Facts().Facts(entry.FileName()))
        return LanguagesLine(*facts);
      return {};
    case MarkRole:
      return static_cast<int>(entry.Mark());
    case PreviewFontRole:
      if (!FSession.TryAsIs())
        return {};
      if (std::optional<render::TSampleFont> font = PreviewFont(entry, 0))
        return QVariant::fromValue(std::move(*font));
      return {};
    default:
      return {};
  }
}

void TFontListModel::SetRowCount(int count) {
  if (count > FRowCount) {
    beginInsertRows({}, FRowCount, count - 1);
    FRowCount = count;
    endInsertRows();
  } else if (count < FRowCount) {
    beginRemoveRows({}, count, FRowCount - 1);
    FRowCount = count;
    endRemoveRows();
  }
}

void TFontListModel::AllRowsChanged() {
  if (FRowCount > 0)
    emit dataChanged(index(0), index(FRowCount - 1));
}

}  // namespace glyphdeck
