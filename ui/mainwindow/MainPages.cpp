// Page switching: the four top-level menus serve the FONT page only, and the STEP page lets go
// of its installation before another page is entered.
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "Main.h"
#include "platform/fonts/FontPreview.h"
#include "ui_KanaPage.h"
#include "ui_Main.h"
#include "ui_StepPage.h"

namespace glyphdeck {
namespace {

constexpr int kFontPage = 0;
constexpr int kKanaPage = 1;
constexpr int kStepPage = 2;

void SetMenusEnabled(Ui::MainForm& form, bool enabled) {
  for (QMenu* menu : {form.MenuFile, form.MenuFont, form.MenuList, form.MenuMisc})
    menu->menuAction()->setEnabled(enabled);
}

}  // namespace

void TMainForm::SetUpPages() {
  FKanaPage = std::make_unique<Ui::KanaPage>();
  FKanaPage->setupUi(FForm->TabKana);
  SetUpKanaPage();
  FStepPage = std::make_unique<Ui::StepPage>();
  FStepPage->setupUi(FForm->TabStep);
  SetUpStepPage();
  // The window's size comes from the settings: the pages fit into it rather than widen it.
  for (QWidget* page : {FForm->TabKana, FForm->TabStep})
    page->setMinimumSize(1, 1);
  // The tab widget tells of a change only once it is made, so the page left is remembered.
  FShownPage = FForm->Page->currentIndex();
  connect(FForm->Page, &QTabWidget::currentChanged, this, [this](int shown) {
    PageChanging(FShownPage);
    FShownPage = shown;
    PageChange();
  });
}

void TMainForm::PageChanging(int activePage) {
  if (activePage == kStepPage)
    ReleaseStepFont();
}

void TMainForm::PageChange() {
  switch (FForm->Page->currentIndex()) {
    case kFontPage:
      SetMenusEnabled(*FForm, true);
      break;
    case kKanaPage:
      SetMenusEnabled(*FForm, false);
      EnterKanaPage();
      break;
    case kStepPage:
      SetMenusEnabled(*FForm, false);
      EnterStepPage();
      break;
    default:
      break;
  }
}

void TMainForm::ShowInFamily(QPlainTextEdit& widget, const QFont& font) {
  // Qt would otherwise look for the family's fallback fonts itself when the text is first
  // drawn, in time that grows with the square of the system's fonts.
  PrepareToDraw(font, widget.toPlainText());
  widget.setFont(font);
}

}  // namespace glyphdeck
