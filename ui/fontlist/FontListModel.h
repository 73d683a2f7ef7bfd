// The font list view's model: a thin view of the session's current list, row i standing for
// entry i. It stores nothing per row; its row count changes only through SetRowCount, so
// that a list that shrank before the refresh still has its old rows, which show nothing.
#pragma once

#include <QAbstractListModel>

#include "model/iFontList.h"
#include "ui/session/ListSession.h"

namespace glyphdeck {

class TFontListModel : public QAbstractListModel {
 public:
  enum TRole {
    // The entry's mark (int, -1 for none).
    MarkRole = Qt::UserRole,
    // The font to draw the row in ("Try As Is" on, the entry installed; see PreviewFont): its
    // file's own faces, or its family where the font table gives none; null otherwise.
    PreviewFontRole,
    // The hint as its lines (TListHint); ToolTipRole is its plain text.
    HintRole,
  };

  explicit TFontListModel(const TListSession& session, QObject* parent = nullptr);

  // As QAbstractListModel's, without its virtual calls for the size: QListView's first layout
  // asks for every row's.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: "%3.3d %s" of the row and the entry's StatusName; HintRole: its ListHint, with
  // the file's facts once known; ToolTipRole: the hint's text.
  QVariant data(const QModelIndex& index, int role) const override;

  // Grows or shrinks the rows at the end; rows that stay keep their selection.
  void SetRowCount(int count);
  // Announces that every row may show something else (a sort, "Try As Is").
  void AllRowsChanged();

 private:
  const TListSession& FSession;
  const TFontFileList& FList;
  int FRowCount = 0;
};

}  // namespace glyphdeck
