// The STEP page: the entries of the list one at a time, each installed while it is shown
// unless it was installed already, its file name in the colour of its state, the sample text
// in its family, and its mark on the toolbar. The page installs at most one entry at a time.
#pragma once

#include <memory>

#include "ui/shared/Page.h"

namespace Ui {
class StepPage;
}

namespace glyphdeck {

class TFontFileList;
class TImageList;
class TListSession;

class TStepPage : public TPage {
 public:
  TStepPage(TListSession& session, const TImageList& pictures, QWidget* parent);
  ~TStepPage() override;

  // Starts again at the first entry.
  void EnterPage() override;
  // Lets go of the entry the page installed.
  void LeavePage() override;

 private:
  // The form is made when the page is first entered, so that start-up does not pay for it.
  void FormCreate();
  void FillCharsetList();
  void ApplySampleFont();
  void TrackSize02Change();
  void ShowStepFont();
  // Uninstalls the shown entry if the page installed it.
  void ReleaseStepFont();
  // The waterfall, the axes and the features start again for each shown entry.
  void ResetFontControls();
  // Reads the shown face's axes, instances and features into the side panel.
  void LoadFontControls();
  void TbFontControlsClick(bool shown);
  void CbWaterfallClick(bool shown);
  void ShowWaterfallLine();
  void StepPrev();
  void StepNext();
  void SbPrevClick();
  void SbNextClick();
  void ToolButton1Click(const QWidget& button);

  TListSession& FSession;
  const TFontFileList& FFontFiles;
  const TImageList& FPictures;
  std::unique_ptr<Ui::StepPage> FForm;
  int FStepIndex = 0;
  bool FStepInstalled = false;
  // Whether the sample shows the shown entry's face (not the one before a failed entry).
  bool FStepFaceShown = false;
  // Whether the side panel lacks the shown face's controls (it reads them when shown).
  bool FControlsStale = true;
};

}  // namespace glyphdeck
