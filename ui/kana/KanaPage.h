// The KANA page: typed hiragana shown as the keys of the JIS kana keyboard, in a family of the
// user's choice among the installed ones, with a history of typed texts for the run.
#pragma once

#include <memory>

#include "model/iPlatform.h"
#include "ui/shared/Page.h"

namespace Ui {
class KanaPage;
}

namespace glyphdeck {

class TKanaPage : public TPage {
 public:
  TKanaPage(IFontTable& fonts, QWidget* parent);
  ~TKanaPage() override;

  // Offers the families installed now.
  void EnterPage() override;

 private:
  // The form is made when the page is first entered, so that start-up does not pay for it.
  void FormCreate();
  void ApplyKanaFont();
  void ComboFontsChange();
  void CmbKanaChange();
  void BtnAddHistoryClick();
  void BtnRmvHistoryClick();

  IFontTable& FFonts;
  std::unique_ptr<Ui::KanaPage> FForm;
};

}  // namespace glyphdeck
