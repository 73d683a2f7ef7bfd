// The font list view's model: a thin view of the session's current list, row i standing for
// entry i. It stores nothing per row and follows what the session says changed: rows inserted
// and removed as such (several runs of rows removed as one layout change, each persistent index
// moved with its entry), changed rows, a new order as a layout change whose persistent indexes
// keep their rows (so the selection and the focus row keep their positions), and another list
// as a reset.
#pragma once

#include <QAbstractListModel>

#include <memory>

#include "ListSamples.h"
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
    // The hint as its lines (TListHint); ToolTipRole is its plain text.
    HintRole,
    // While samples are shown: the row's TListSample once it is ready, null until then (and
    // while samples are hidden).
    SampleRole,
    // The height of every row (int): the list's, or more to fit the samples' size.
    RowHeightRole,
  };

  static constexpr int PlainRowHeight = 18;

  explicit TFontListModel(const TListSession& session, QObject* parent = nullptr);

  // As QAbstractListModel's, without its virtual calls for the size: QListView's first layout
  // asks for every row's.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: "%3.3d %s" of the row and the entry's StatusName; HintRole: its ListHint, with
  // the file's facts once known; ToolTipRole: the hint's text; AccessibleTextRole: the row, the
  // name, whether it is installed and the mark, in words.
  QVariant data(const QModelIndex& index, int role) const override;

  // Each row shows its file's sample of the text (empty: the file's own name) at the pixel
  // size, or none.
  void ShowSamples(bool shown, const QString& text, int pixelSize);
  bool SamplesShown() const { return FSamplesShown; }
  // The height of every row (RowHeightRole), also while the list is empty.
  int RowHeight() const;
  const TListSamples& Samples() const { return *FSamples; }

 private:
  void ListLoaded();
  void RowsInserted(int first, int last);
  void RowsRemoving(const TRowRanges& rows);
  void RowsRemoved(const TRowRanges& rows);
  void RowsChanged(int first, int last);
  void Reordering();
  void Reordered();
  // Every row may show something else ("Try As Is").
  void AllRowsChanged();
  QVariant SampleOf(int row, const TFontFile& entry) const;
  void SampleReady(const std::string& file, int row);
  void ForgetSamples(const TRowRanges& rows);

  const TListSession& FSession;
  const TFontFileList& FList;
  int FRowCount = 0;
  bool FSamplesShown = false;
  QString FSampleText;
  int FSamplePixelSize = 0;
  std::unique_ptr<TListSamples> FSamples;
};

}  // namespace glyphdeck
