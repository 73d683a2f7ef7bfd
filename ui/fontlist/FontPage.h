// The FONT page: the list view `LB` over the session's list, the batch operations through which
// every command acts on its rows, the button panel `Pnl00`, the mark pop-up, the Find bar below
// the list and the commands of the Font menu. Drops on the list go to the session's scans.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SampleBar.h"
#include "model/iFontList.h"
#include "model/iIniFile.h"
#include "model/iItemAction.h"
#include "ui/session/RowRanges.h"
#include "ui/shared/Page.h"

namespace Ui {
class FontPage;
}

namespace glyphdeck {

class TFactsWait;
class TFindBar;
class TFontListModel;
class TFontListView;
class TImageList;
class TListSession;
class TMarkPopup;
class TSelectLanguageForm;
class TShellDrop;

class TFontPage : public TPage {
  Q_OBJECT

 public:
  TFontPage(TListSession& session, const TImageList& pictures, QWidget* parent);
  ~TFontPage() override;

  // The mark pop-up's captions and the samples' text and size.
  void ReadSettings(const TIniFile& ini);
  void WriteSettings(TIniFile& ini) const;

  // The batch operations: each reads the view's selection once, then has the session act on
  // the rows from 0 upward; a visited row on screen is repainted before the next is handled.
  void ForEachSelected(TItemAction action, std::int32_t value);
  void ForEachItem(TItemAction action, std::int32_t value);
  // Selects exactly the rows for which the action gives true, in one step.
  void SelectWhere(TItemAction action, std::int32_t value);

  // Misc > "Show Samples": the sample bar above the list and each row's sample.
  void ShowSamples(bool shown);

  int RowCount() const;
  // Counted from the selection's ranges, each once.
  int SelectedRowCount() const;
  // The path of the focus row's entry, when there is one.
  std::optional<std::string> CurrentFile() const;

  // The Font menu's commands.
  void MenuUninsAllClick();
  void MenuClearAllClick();
  void MenuOPENASISClick();
  void MenuPROPERTYClick();
  void MenuDIRECTORYClick();
  // The Find bar: the rows whose file or family names, designer, manufacturer or licence hold
  // its text are selected as it is typed.
  void MenuFindClick();
  // The language dialog; the rows whose file covers the language chosen are selected once
  // every file's facts are known.
  void MenuSelectLanguageClick();

 private:
  TRowRanges SelectedRanges() const;
  // Has the session act on the rows, repainting each row on screen right after.
  void ActOn(const TRowRanges& rows, TItemAction action, std::int32_t value);
  // Selects exactly the rows of the wanted entries, or adds them to the selection, in one step;
  // returns the first of them, -1 for none.
  int SelectEntries(const std::function<bool(TFontFile& entry)>& wanted, bool addToSelection);
  // SelectEntries, then the first row found scrolled into view.
  void SelectAndShow(const std::function<bool(TFontFile& entry)>& wanted, bool addToSelection);
  // After a list was loaded: row 0 alone selected and focused, when there is one.
  void SelectFirstRow();
  // The commands that would change or replace the list being filled wait for the scan.
  void ScanningChanged(bool scanning);

  void BtnInstallClick();
  void BtnUninstClick();
  void BtnDeleteClick();
  void SortList(TSortKind kind);

  void ShowMarkPopup(const QPoint& viewportPos);
  void MenuMarkMagendaClick(TMark colour);
  void MenuMarkClearClick();
  void MenuMarkUsageClick();

  // Selects the rows whose names hold the Find bar's text; with none, no row.
  void FindAsTyped();
  void SelectLanguageChosen();

  void MakeSampleBar();
  void SamplesChanged();

  // The entry of the focus row, when there is one.
  TFontFile* FocusedEntry() const;

  TListSession& FSession;
  const TFontFileList& FFontFiles;
  std::unique_ptr<Ui::FontPage> FForm;
  TFontListView* LB;
  std::unique_ptr<TFontListModel> FListModel;
  TMarkPopup* FPopupMark;
  std::unique_ptr<TShellDrop> FShellDrop;
  TFindBar* FFindBar;
  // The samples' text and size; the bar edits them once samples have been shown.
  TSampleBar* FSampleBar = nullptr;
  QString FSampleText;
  int FSamplePixelSize = TSampleBar::DefaultPixelSize;
  bool FSamplesShown = false;
  bool FFindSelects = false;                     // the selection is the one the Find bar made
  TSelectLanguageForm* FLanguageForm = nullptr;  // made when first opened
  std::unique_ptr<TFactsWait> FFactsWait;
};

}  // namespace glyphdeck
