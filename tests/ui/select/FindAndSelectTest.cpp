// Finding rows by file and family name and selecting them by the languages their files cover,
// in the real window over generated fonts whose facts the session's index reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <map>

#include "gather/iFontFactsIndex.h"
#include "model/iListFileFormat.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/MainWindowTest.h"
#include "ui/fontlist/FontListModel.h"
#include "ui/fontlist/ListHint.h"
#include "ui/select/FactsWaitForm.h"
#include "ui/select/SelectLanguage.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCyrillic = "0400-045F";
constexpr const char* kThai = "0E01-0E3A+0E3F-0E5B";
constexpr const char* kHebrew = "05D0-05EA";

std::string Covering(const std::string& family, const char* ranges) {
  return family + "||" + ranges;
}

template <typename T>
T* Shown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = dynamic_cast<T*>(window); found != nullptr && found->isVisible())
      return found;
  }
  return nullptr;
}

class FindAndSelectTest : public MainWindowTest {
 protected:
  // A path in the test's own folder of font files.
  static std::string Path(const std::string& name) {
    return Font(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" +
                name);
  }

  // Generates the fonts, writes a damaged file for each name in damaged, and starts with the
  // White list holding the fonts, then the damaged files, in that order.
  TMainForm& StartWith(const std::vector<TTestFont>& fonts,
                       const std::vector<std::string>& damaged = {}) {
    MakeFonts(fonts);
    std::string list;
    for (const TTestFont& font : fonts)
      list += ListFileFormat::FormatLine(NoMark, font.Path);
    for (const std::string& name : damaged) {
      WriteFile(Path(name), std::string("\0\1\0\0\0\x10garbage", 13) + std::string(400, 'x'));
      list += ListFileFormat::FormatLine(NoMark, Path(name));
    }
    WriteFile(List("MenuListWhite"), list);
    return Start();
  }

  // The four fonts of the language tests: rows 0 to 3, and a damaged file in row 4.
  TMainForm& StartWithScripts() {
    return StartWith({{Path("latin.ttf"), {"Latin Face"}},
                      {Path("cyrillic.ttf"), {Covering("Cyrillic Face", kCyrillic)}},
                      {Path("thai.ttf"), {Covering("Thai Face", kThai)}},
                      {Path("hebrew-cyrillic.ttc"),
                       {Covering("Hebrew Face", kHebrew), Covering("Second Face", kCyrillic)}}},
                     {"damaged.ttf"});
  }

  // The scripts' list with its facts asked for, none delivered before the event loop runs.
  TFontFactsIndex& StartWithScriptsPending() {
    StartWithScripts();
    FForm->Session().BeginFacts();  // as the window's first frame does
    return Facts();
  }

  TFontFactsIndex& Facts() const { return FForm->Session().Facts(); }
  const TFontFile& Entry(int row) const {
    return FForm->Session().FontFiles().Files(static_cast<std::size_t>(row));
  }
  bool AllFactsKnown() const {
    return WaitFor([this] {
      for (std::size_t i = 0; i < FForm->Session().FontFiles().Count(); ++i) {
        if (Facts().Facts(FForm->Session().FontFiles().Files(i).FileName()) == nullptr)
          return false;
      }
      return true;
    });
  }

  // Opens "Select by Language..." from the Font menu, types the filter, sets the option and
  // presses Enter, as the user does; nothing here lets the event loop run.
  void ChooseLanguage(const QString& filter, bool addToSelection) {
    Find("MenuSelectLanguage")->trigger();
    auto* dialog = Shown<TSelectLanguageForm>();
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QLineEdit*>("EdtFilter");
    field->clear();
    QTest::keyClicks(field, filter);
    dialog->findChild<QCheckBox*>("ChkAddToSelection")->setChecked(addToSelection);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_FALSE(dialog->isVisible());
  }

  QLineEdit* FindField() const { return Find<QLineEdit>("EdtFind"); }
};

TEST_F(FindAndSelectTest, ALanguageSelectsExactlyTheRowsWhoseFileCoversIt) {
  StartWithScripts();
  ASSERT_TRUE(AllFactsKnown());

  ChooseLanguage("Russian", false);
  EXPECT_THAT(SelectedRows(), ElementsAre(1, 3)) << "a face of the collection covers it";
  ChooseLanguage("Thai", true);
  EXPECT_THAT(SelectedRows(), ElementsAre(1, 2, 3)) << "added to the selection";
  ChooseLanguage("Hebrew", false);
  EXPECT_THAT(SelectedRows(), ElementsAre(3)) << "the selection replaced";
  ChooseLanguage("Japanese", false);
  EXPECT_THAT(SelectedRows(), IsEmpty());

  // The commands act on what the language selected.
  ChooseLanguage("Thai", false);
  Find<QAbstractButton>("BtnInstall")->click();
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(Entry(row).Installed(), row == 2) << row;
}

TEST_F(FindAndSelectTest, TheDialogListsTheLanguagesByNameAndCodeAndFilters) {
  Start();
  Find("MenuSelectLanguage")->trigger();
  auto* dialog = Shown<TSelectLanguageForm>();
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->findChild<QTreeWidget*>("LstLanguages");
  const auto shown = [list] {
    std::vector<std::string> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      if (!list->topLevelItem(i)->isHidden())
        rows.push_back(list->topLevelItem(i)->text(0).toStdString() + "|" +
                       list->topLevelItem(i)->text(2).toStdString());
    }
    return rows;
  };
  EXPECT_EQ(shown().size(), KnownLanguages().size());
  EXPECT_EQ(shown().front(), "Abkhazian|ab");
  EXPECT_EQ(shown().back().front(), '|') << "codes without a name come last";

  QTest::keyClicks(dialog->findChild<QLineEdit*>("EdtFilter"), "chinese");
  EXPECT_THAT(shown(), ElementsAre("Chinese (China)|zh-cn", "Chinese (Hong Kong)|zh-hk",
                                   "Chinese (Macao)|zh-mo", "Chinese (Singapore)|zh-sg",
                                   "Chinese (Taiwan)|zh-tw"));
  EXPECT_EQ(list->currentItem()->text(2), "zh-cn") << "the first one shown is current";
  QTest::keyClick(dialog->findChild<QLineEdit*>("EdtFilter"), Qt::Key_Down);
  EXPECT_EQ(list->currentItem()->text(2), "zh-hk") << "the arrow keys move through the list";

  QTest::keyClicks(dialog->findChild<QLineEdit*>("EdtFilter"), "x");
  EXPECT_THAT(shown(), IsEmpty());
  EXPECT_FALSE(dialog->findChild<QAbstractButton*>("BtnSelect")->isEnabled());
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
}

// The code itself comes first, then the names that begin with the text, then those that hold
// it; the name in the language itself counts too.
TEST_F(FindAndSelectTest, TheFilterPutsTheCodeFirstThenTheNamesThatBeginWithIt) {
  Start();
  Find("MenuSelectLanguage")->trigger();
  auto* dialog = Shown<TSelectLanguageForm>();
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->findChild<QTreeWidget*>("LstLanguages");
  auto* field = dialog->findChild<QLineEdit*>("EdtFilter");
  const auto firstShown = [list](int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < list->topLevelItemCount() && codes.size() < std::size_t(count); ++i) {
      if (!list->topLevelItem(i)->isHidden())
        codes.push_back(list->topLevelItem(i)->text(2).toStdString());
    }
    return codes;
  };
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"ja", {"ja"}},
      {"de", {"de"}},
      {"日本", {"ja"}},
      {"Deutsch", {"de"}},
      {"Russ", {"ru"}},
  };
  for (const auto& [text, codes] : cases) {
    field->clear();
    // As an input method commits what was typed.
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8(text));
    QCoreApplication::sendEvent(field, &typed);
    EXPECT_EQ(firstShown(static_cast<int>(codes.size())), codes) << text;
    EXPECT_EQ(list->currentItem()->text(2).toStdString(), codes.front()) << text;
  }
  field->clear();
  QTest::keyClicks(field, "ja");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(dialog->ChosenLanguage(), "ja");
}

// At scale 2 a 1280 × 800 screen is 640 × 400: the dialog keeps room for its title bar and a
// panel. It has a title bar without minimise and maximise buttons, and the filter's clear
// button has a name.
TEST_F(FindAndSelectTest, TheDialogFitsAScreenAtScaleTwoWithATitleBarAndNamedButtons) {
  Start();
  Find("MenuSelectLanguage")->trigger();
  auto* dialog = Shown<TSelectLanguageForm>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_LE(dialog->height(), 340);
  EXPECT_LE(dialog->width(), 600);
  EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(dialog->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
  auto* field = dialog->findChild<QLineEdit*>("EdtFilter");
  QTest::keyClicks(field, "x");
  const QList<QToolButton*> buttons = field->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 1);
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(buttons.front());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(QAccessible::Name), "Clear the filter");
  QTest::mouseClick(buttons.front(), Qt::LeftButton);
  EXPECT_TRUE(field->text().isEmpty());
}

// Asked for before the facts are in: the window stays usable, a dialog shows the progress, and
// the selection is made once the index is idle.
TEST_F(FindAndSelectTest, ASelectionAskedForEarlyWaitsForTheFactsThenSelects) {
  ASSERT_GT(StartWithScriptsPending().Pending(), 0u) << "the event loop has not run yet";
  ChooseLanguage("Russian", false);
  auto* wait = Shown<TFactsWaitForm>();
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window stays usable";
  EXPECT_THAT(SelectedRows(), ElementsAre(0)) << "not yet";

  ASSERT_TRUE(WaitFor([this] { return SelectedRows() == std::vector<int>{1, 3}; }));
  EXPECT_FALSE(wait->isVisible());
  EXPECT_EQ(wait->findChild<QProgressBar*>()->value(), 5);
}

TEST_F(FindAndSelectTest, AWaitingSelectionCanBeCancelled) {
  ASSERT_GT(StartWithScriptsPending().Pending(), 0u) << "the event loop has not run yet";
  ChooseLanguage("Russian", false);
  auto* wait = Shown<TFactsWaitForm>();
  ASSERT_NE(wait, nullptr);
  wait->findChild<QAbstractButton*>("BtnCancel")->click();
  EXPECT_FALSE(wait->isVisible());

  ASSERT_TRUE(WaitFor([this] { return Facts().Pending() == 0; }));  // the index went idle
  QCoreApplication::processEvents();
  EXPECT_THAT(SelectedRows(), ElementsAre(0)) << "as it was";
}

TEST_F(FindAndSelectTest, FindSelectsAsYouTypeByFileAndFamilyNameWithoutRegardToCase) {
  StartWith({{Path("alpha-MONO.ttf"), {"Page Alpha"}},
             {Path("beta.ttf"), {"Beta Mono Sans"}},
             {Path("gamma.ttf"), {"Gamma Serif"}},
             {Path("delta.ttc"), {"Delta Serif", "Delta Sans Mono"}}});
  ASSERT_TRUE(AllFactsKnown());
  FForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
  LB()->setFocus();
  QTest::keyClick(LB(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(FindField()->isVisible());
  ASSERT_TRUE(FindField()->hasFocus());

  const std::pair<const char*, std::vector<int>> typed[] = {
      {"m", {0, 1, 2, 3}},  // "gamma" too
      {"o", {0, 1, 3}},     // "mo": a file name, a family, a collection's second family
      {"n", {0, 1, 3}},
      {"o SA", {1}},  // "mono sa"
  };
  for (const auto& [keys, rows] : typed) {
    QTest::keyClicks(FindField(), keys);
    EXPECT_EQ(SelectedRows(), rows) << FindField()->text().toStdString();
  }
  FindField()->clear();
  EXPECT_THAT(SelectedRows(), IsEmpty()) << "nothing to find";
  QTest::keyClicks(FindField(), "serif");
  EXPECT_THAT(SelectedRows(), ElementsAre(2, 3));

  QTest::keyClick(FindField(), Qt::Key_Escape);
  EXPECT_FALSE(Find<QWidget>("FindBar")->isVisible());
  EXPECT_TRUE(LB()->hasFocus());
  EXPECT_THAT(SelectedRows(), ElementsAre(2, 3)) << "the find's selection stays";
}

// Before the index has read the files, an installed entry is found by the families its
// installation added.
TEST_F(FindAndSelectTest, FindKnowsAnInstalledEntrysFamiliesBeforeTheFacts) {
  StartWith({{Path("first.ttf"), {"Early Mono"}}, {Path("second.ttf"), {"Late Mono"}}});
  ASSERT_TRUE(FForm->Session().FontFiles().Files(1).Install());
  ASSERT_EQ(Facts().Facts(Entry(1).FileName()), nullptr) << "the event loop has not run yet";
  Find("MenuFind")->trigger();
  FindField()->setText("mono");
  EXPECT_THAT(SelectedRows(), ElementsAre(1));
}

TEST_F(FindAndSelectTest, TheFindKeyServesTheFontPageOnly) {
  Start();
  FForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
  auto* pages = Find<QTabWidget>("Page");
  for (const int page : {1, 2, 0}) {
    pages->setCurrentIndex(page);
    QTest::keyClick(FForm.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(!Find<QWidget>("FindBar")->isHidden(), page == 0) << page;
  }
}

// Files dropped during a find: its selection follows their families as they become known, until
// the user selects rows of their own.
TEST_F(FindAndSelectTest, FindFollowsTheFamiliesAsTheyBecomeKnown) {
  MakeFonts({{Path("one.ttf"), {"Quiet Mono"}},
             {Path("two.ttf"), {"Loud Serif"}},
             {Path("mono.ttf"), {"Third Face"}}});
  Start();
  FForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
  QTest::keyClick(FForm.get(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(FindField(), "mono");
  FForm->Session().OpenFiles({Path("one.ttf"), Path("two.ttf")});
  EXPECT_TRUE(WaitFor([this] { return SelectedRows() == std::vector<int>{0}; }));

  ClickAsUser(*LB()->viewport(), LB()->visualRect(LB()->model()->index(1, 0)).center());
  FForm->Session().OpenFiles({Path("mono.ttf")});
  ASSERT_TRUE(WaitFor([this] { return Facts().Facts(Path("mono.ttf")) != nullptr; }));
  EXPECT_THAT(SelectedRows(), ElementsAre(1)) << "the user's own selection stays";
}

TEST_F(FindAndSelectTest, TheHintEndsWithTheLanguagesOnceKnown) {
  StartWith({{Path("cyrillic.ttf"), {Covering("Cyrillic Face", kCyrillic)}},
             {Path("wide.ttf"), {Covering("Wide Face", "0020-024F+0370-03FF+0400-04FF")}}},
            {"damaged.ttf"});
  const auto hint = [this](int row) {
    return LB()->model()->index(row, 0).data(Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(hint(0).toStdString(), Entry(0).InfoText()) << "nothing while unknown";
  ASSERT_TRUE(AllFactsKnown());

  const auto languages = [this](int row) {
    std::string joined;
    for (const std::string& code : Facts().Facts(Entry(row).FileName())->Languages)
      joined += (joined.empty() ? "" : ",") + code;
    return joined;
  };
  EXPECT_THAT(languages(0), testing::HasSubstr("ru"));
  EXPECT_TRUE(hint(0).startsWith(QString::fromStdString(Entry(0).InfoText() + "\r\n")))
      << "every line of the info text stays as it is";
  EXPECT_TRUE(hint(0).endsWith(QString::fromStdString("\r\nLanguages:" + languages(0))));
  EXPECT_EQ(hint(2).toStdString(), Entry(2).InfoText() + "\r\nLanguages:")
      << "a damaged file covers none";

  // On screen a long languages line wraps after its commas; the other lines stay whole.
  const QPoint pos = LB()->visualRect(LB()->model()->index(1, 0)).center();
  QHelpEvent event(QEvent::ToolTip, pos, LB()->viewport()->mapToGlobal(pos));
  QApplication::sendEvent(LB()->viewport(), &event);
  ASSERT_TRUE(WaitFor([] { return !ShownHint().isEmpty(); }));
  EXPECT_EQ(ShownHint().remove(QChar(0x200B)).remove(QChar(0x2060)), hint(1).replace("\r\n", "\n"));
  const QFontMetrics metrics(ShownTooltip()->font());
  const QString lastLine = hint(1).section("\r\n", -1);
  EXPECT_LT(ShownTooltip()->width(), metrics.horizontalAdvance(lastLine) / 2) << lastLine.size();
  EXPECT_GE(ShownTooltip()->width(),
            metrics.horizontalAdvance(QString::fromStdString("FONT名:" + Path("wide.ttf"))));
}

// Real fonts of Debian's packages copied beside a generated one: a variable font in row 0,
// the generated one in row 1, a font whose copyright has two lines in row 2.
constexpr const char* kInter = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontDetailsTest : public FindAndSelectTest {
 protected:
  void StartWithInter() {
    MakeFonts({{Path("plain.ttf"), {"Plain Face"}}});
    std::filesystem::copy_file(kInter, Path("Inter.var.ttf"));
    std::filesystem::copy_file(kDejaVu, Path("DejaVuSans.ttf"));
    WriteFile(List("MenuListWhite"), "-1\t" + Path("Inter.var.ttf") + "\r\n-1\t" +
                                         Path("plain.ttf") + "\r\n-1\t" + Path("DejaVuSans.ttf") +
                                         "\r\n");
    Start();
    FForm->Session().BeginFacts();
    ASSERT_TRUE(AllFactsKnown());
  }
  TListHint Hint(int row) const {
    return LB()->model()->index(row, 0).data(TFontListModel::HintRole).value<TListHint>();
  }
  // The lines of the tooltip shown over the row, without the marks that let a line wrap.
  QStringList ShownLines(int row) const {
    const QPoint pos = LB()->visualRect(LB()->model()->index(row, 0)).center();
    QHelpEvent event(QEvent::ToolTip, pos, LB()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(LB()->viewport(), &event);
    if (!WaitFor([] { return !ShownHint().isEmpty(); }))
      return {};
    return ShownHint().remove(QChar(0x200B)).remove(QChar(0x2060)).split('\n');
  }
};

TEST_F(FontDetailsTest, TheHintShowsTheFilesDetailsAfterItsInfoLines) {
  StartWithInter();
  const TListHint hint = Hint(0);
  std::vector<std::string> labels;
  std::map<std::string, QString> texts;
  for (const THintLine& line : hint) {
    labels.push_back(line.Label.toStdString());
    texts[labels.back()] = line.Text;
  }
  EXPECT_THAT(labels, ElementsAre("FONT名:", "作成日:", "更新日:", "接触日:", "サイズ:", "追加数:",
                                  "追加名:", "Version:", "Designer:", "Manufacturer:", "Vendor ID:",
                                  "Licence:", "Licence URL:", "Copyright:", "Format:", "Glyphs:",
                                  "Axes:", "Instances:", "Features:", "Languages:"));
  EXPECT_EQ(texts["FONT名:"].toStdString(), Path("Inter.var.ttf"));
  EXPECT_TRUE(texts["Version:"].startsWith("Version 3.")) << texts["Version:"].toStdString();
  EXPECT_EQ(texts["Designer:"], "Rasmus Andersson");
  EXPECT_EQ(texts["Manufacturer:"], "rsms");
  EXPECT_EQ(texts["Vendor ID:"], "RSMS");
  EXPECT_TRUE(texts["Licence:"].startsWith("This Font Software is licensed under the SIL Open"));
  EXPECT_EQ(texts["Licence URL:"], "http://scripts.sil.org/OFL");
  EXPECT_TRUE(texts["Copyright:"].contains("The Inter Project Authors"));
  EXPECT_EQ(texts["Format:"], "TrueType");
  EXPECT_EQ(texts["Glyphs:"], "2548");
  EXPECT_TRUE(texts["Axes:"].startsWith(QString::fromUtf8("Weight wght 100\u2013900 (400), ")))
      << texts["Axes:"].toStdString();
  EXPECT_TRUE(texts["Instances:"].startsWith("Thin, ")) << texts["Instances:"].toStdString();
  EXPECT_TRUE(texts["Features:"].split(' ').contains("kern"));
  EXPECT_TRUE(texts["Languages:"].split(',').contains("de"));
  for (const THintLine& line : Hint(1))
    EXPECT_NE(line.Label, "Axes:") << "a line only for what the file has";

  // On screen: a line for each, the entry's own lines whole, a long licence cut to a line with "…".
  const QStringList shown = ShownLines(0);
  ASSERT_EQ(shown.size(), hint.size()) << shown.join('\n').toStdString();
  for (qsizetype i = 0; i < hint.size(); ++i) {
    SCOPED_TRACE(hint[i].Label.toStdString());
    const QString whole = hint[i].Label + hint[i].Text;
    if (hint[i].Fit == THintLine::TFit::CutToLine && shown[i] != whole) {
      EXPECT_TRUE(shown[i].endsWith(QChar(0x2026))) << shown[i].toStdString();
      EXPECT_TRUE(whole.startsWith(shown[i].chopped(1))) << shown[i].toStdString();
    } else {
      EXPECT_EQ(shown[i], whole);
    }
  }
  const QString licence = shown[static_cast<qsizetype>(
      std::find(labels.begin(), labels.end(), "Licence:") - labels.begin())];
  EXPECT_TRUE(licence.endsWith(QChar(0x2026))) << licence.toStdString();
  const QFontMetrics metrics(ShownTooltip()->font());
  EXPECT_LT(ShownTooltip()->width(), metrics.horizontalAdvance("Licence:" + texts["Licence:"]));
}

// A value of several lines shows its first line and "…", within the hint's one line.
TEST_F(FontDetailsTest, AValueOfSeveralLinesShowsItsFirstLine) {
  StartWithInter();
  const TListHint hint = Hint(2);
  const auto copyright = std::find_if(
      hint.begin(), hint.end(), [](const THintLine& line) { return line.Label == "Copyright:"; });
  ASSERT_NE(copyright, hint.end());
  ASSERT_TRUE(copyright->Text.contains('\n'));
  const QStringList shown = ShownLines(2);
  ASSERT_EQ(shown.size(), hint.size()) << shown.join('\n').toStdString();
  const QString line = shown[copyright - hint.begin()];
  EXPECT_EQ(line, "Copyright:" + copyright->Text.section('\n', 0, 0) + QChar(0x2026));
}

TEST_F(FontDetailsTest, FindMatchesTheDesignerManufacturerAndLicence) {
  StartWithInter();
  FForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
  QTest::keyClick(FForm.get(), Qt::Key_F, Qt::ControlModifier);
  for (const char* text : {"andersson", "RSMS", "open font license", "scripts.sil.org"}) {
    SCOPED_TRACE(text);
    FindField()->clear();
    QTest::keyClicks(FindField(), text);
    EXPECT_THAT(SelectedRows(), ElementsAre(0));
  }
  FindField()->clear();
  QTest::keyClicks(FindField(), "The Inter Project");
  EXPECT_THAT(SelectedRows(), IsEmpty()) << "the copyright is not looked at";
}

}  // namespace
}  // namespace glyphdeck::test
