// The "Select by Language..." dialog: the languages fontconfig knows, by name and code, with a
// filter field, and the option to add the rows found to the selection instead of replacing
// it. A language is chosen by a double click, Enter or "Select".
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class SelectLanguageForm;
}

namespace glyphdeck {

class TSelectLanguageForm : public QDialog {
 public:
  // Lists the codes by name, those whose language QLocale does not know after them by code.
  TSelectLanguageForm(const std::vector<std::string>& codes, QWidget* parent);
  ~TSelectLanguageForm() override;

  // The code of the language chosen, once the dialog was accepted.
  const std::string& ChosenLanguage() const { return FChosen; }
  bool AddsToSelection() const;

 protected:
  void showEvent(QShowEvent* event) override;
  // The arrow and page keys in the filter field move through the list.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList(const std::vector<std::string>& codes);
  // Hides the languages whose name and code do not contain the text; the first one shown
  // becomes current when the current one is hidden.
  void Filter(const QString& text);
  // Makes the current item one of those shown, when the list shows any.
  void KeepCurrentShown();
  void ChooseCurrent();

  std::unique_ptr<Ui::SelectLanguageForm> FForm;
  std::string FChosen;
};

}  // namespace glyphdeck
