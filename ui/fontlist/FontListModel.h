// The font list view's model: a thin view of the session's current list, row i standing for
// entry i. It stores nothing per row; its row count changes only through SetRowCount, so
// that a list that shrank before the refresh still has its old rows, which show nothing.
#pragma once

#include <QAbstractListModel>

#include "model/iFontList.h"
#include "platform/fonts/render/SampleRenderer.h"
#include "ui/session/ListSession.h"

Q_DECLARE_METATYPE(glyphdeck::render::TSampleFont)

namespace glyphdeck {

class TFontListModel : public QAbstractListModel {
 public:
  enum TRole {
    // The entry's mark (int, -1 for none).
    MarkRole = Qt::UserRole,
    // The face to draw the row in ("Try As Is" on, the entry installed; see PreviewFont), a
    // render::TSampleFont whose size the view gives: its file's own face, or its family where
    // the font table gives none; null otherwise.
    PreviewFontRole,
    // The hint's last line, the languages the file's faces cover, once they are known; null
    // before.
    LanguagesRole,
  };

  explicit TFontListModel(const TListSession& session, QObject* parent = nullptr);

  // As QAbstractListModel's, without its virtual calls for the size: QListView's first layout
  // asks for every row's.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: "%3.3d %s" of the row and the entry's StatusName; ToolTipRole: its InfoText,
  // and the languages line once known.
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
