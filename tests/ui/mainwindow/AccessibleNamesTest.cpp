// What a screen reader finds: every control of the main window's pages and of the dialogs
// has a name, from its own accessible name, its text or a label tied to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "gather/iFontFactsIndex.h"
#include "tests/ui/support/MainWindowTest.h"
#include "ui/info/Info.h"
#include "ui/scan/ScanFile.h"
#include "ui/select/FactsWaitForm.h"
#include "ui/select/SelectLanguage.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Scroll bars are told apart by their role and orientation.
bool Interactive(const QWidget& widget) {
  if (qobject_cast<const QScrollBar*>(&widget))
    return false;
  return widget.focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QAbstractSlider*>(&widget);
}

// On Linux a drop-down list's name is the entry it shows: what it is for comes only from the
// label tied to it.
bool Named(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  if (qobject_cast<QComboBox*>(&widget))
    return !accessible->relations(QAccessible::Label).isEmpty();
  return !accessible->text(QAccessible::Name).trimmed().isEmpty();
}

// The shown controls of the window without a name, by class and object name.
std::vector<std::string> Unnamed(QWidget& window) {
  std::vector<std::string> unnamed;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (widget->isVisible() && widget->window() == &window && Interactive(*widget) &&
        !Named(*widget)) {
      unnamed.push_back(std::string(widget->metaObject()->className()) + ' ' +
                        widget->objectName().toStdString());
    }
  }
  return unnamed;
}

class AccessibleNamesTest : public MainWindowTest {};

TEST_F(AccessibleNamesTest, EveryControlOfEveryPageHasAName) {
  TMainForm& form = Start();
  Find("MenuFind")->trigger();  // the Find bar shows
  auto* pages = Find<QTabWidget>("Page");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    EXPECT_THAT(Unnamed(form), IsEmpty()) << pages->tabText(page).toStdString();
  }
}

// The order Tab goes in from the tab bar, by object name, until it comes back to it.
std::vector<std::string> TabOrder(QWidget& window) {
  auto* bar = window.findChild<QTabWidget*>("Page")->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  std::vector<std::string> order;
  for (int i = 0; i < 40; ++i) {
    QWidget* focus = window.focusWidget();
    order.push_back(focus == bar ? "tab bar" : focus->objectName().toStdString());
    QTest::keyClick(focus, Qt::Key_Tab);
    if (window.focusWidget() == bar)
      break;
  }
  return order;
}

TEST_F(AccessibleNamesTest, TabGoesFromTheTabBarThroughThePageToTheMessagePane) {
  TMainForm& form = Start();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(WaitFor([&form] { return form.isActiveWindow(); }));
  EXPECT_THAT(TabOrder(form),
              ElementsAre("tab bar", "BtnInstall", "BtnUninst", "BtnSortName", "BtnSortStat",
                          "BtnSortMark", "BtnDelete", "LB", "MemoMsg"))
      << "the disabled \"Trs\" takes no focus";
  Find("MenuFind")->trigger();  // the Find bar is made when first shown
  EXPECT_EQ(TabOrder(form).back(), "MemoMsg");
  auto* pages = Find<QTabWidget>("Page");
  for (int page = 1; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);  // its form is made when first entered
    const std::vector<std::string> order = TabOrder(form);
    EXPECT_GT(order.size(), 2u) << page;
    EXPECT_EQ(order.back(), "MemoMsg") << page;
  }
}

TEST_F(AccessibleNamesTest, EveryControlOfTheDialogsHasAName) {
  TInfoForm info(FShell, nullptr);
  info.show();
  EXPECT_THAT(Unnamed(info), IsEmpty());

  TScanFileForm scan(QFont(), ".TTF", [] {});
  scan.show();
  EXPECT_THAT(Unnamed(scan), IsEmpty());

  TSelectLanguageForm languages(KnownLanguages(), nullptr);
  languages.show();
  EXPECT_THAT(Unnamed(languages), IsEmpty());

  QWidget window;
  TFactsWaitForm wait(window, [] {});
  wait.show();
  EXPECT_THAT(Unnamed(wait), IsEmpty());

  std::vector<std::string> unnamedInBox{"no box"};
  QTimer::singleShot(0, [&unnamedInBox] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    unnamedInBox = Unnamed(*box);
    box->escapeButton()->click();
  });
  ConfirmBox(QStringLiteral("Really?"));
  EXPECT_THAT(unnamedInBox, IsEmpty());
}

// The name a screen reader gives the control: for a drop-down list its label's.
std::string SpokenName(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  if (qobject_cast<QComboBox*>(&widget)) {
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? std::string()
                            : labels.front().first->text(QAccessible::Name).toStdString();
  }
  return accessible->text(QAccessible::Name).toStdString();
}

TEST_F(AccessibleNamesTest, TheNamesSayWhatEachControlIsFor) {
  TMainForm& form = Start();
  auto* pages = Find<QTabWidget>("Page");
  for (int page = pages->count() - 1; page >= 0; --page)
    pages->setCurrentIndex(page);  // the pages make their forms when first entered
  Find("MenuFind")->trigger();     // and the Find bar when first shown
  const std::pair<const char*, const char*> names[] = {
      {"LB", "Font files"},
      {"MemoMsg", "Messages"},
      {"ComboFonts", "FontName"},
      {"TrackSize01", "FontSize"},
      {"CmbKana", "Hiragana"},
      {"EdtFontName", "FontFileName"},
      {"TrackSize02", "Sample size"},
      {"CmbCharSet", "Character set"},
      {"ToolButton1", "White mark"},
      {"ToolButton3", "Red mark"},
      {"ToolButton8", "Magenda mark"},
      {"TbNone", "No mark"},
      {"CbWaterfall", "Waterfall"},
      {"TbFontControls", "Axes and features"},
      {"EdtFind", "Find in file and family names, designers, manufacturers and licences"},
  };
  for (const auto& [control, name] : names) {
    auto* widget = form.findChild<QWidget*>(QString::fromLatin1(control));
    ASSERT_NE(widget, nullptr) << control;
    EXPECT_EQ(SpokenName(*widget), name) << control;
  }
}

}  // namespace
}  // namespace glyphdeck::test
