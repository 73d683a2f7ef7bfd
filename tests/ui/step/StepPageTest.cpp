// The STEP page over the real session font table: entering it, stepping with Prv and Nxt,
// the colours of the states, the marks, the sample, and leaving it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/PageTest.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/shared/ImageList.h"
#include "ui/shared/SampleEdit.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// The text colours by state: kAlready for an entry installed before the page came to it, kFailed
// for one that could not be installed, kTemporary for one the page installed itself.
const QColor kAlready(0, 0, 128);
const QColor kFailed(128, 0, 128);
const QColor kTemporary(128, 128, 0);
// The order carries meaning: the index of the first eight is the mark they set, so ToolButton4
// stands for mark 3. TbNone comes last and stands for NoMark.
const char* const kMarkButtons[] = {"ToolButton1", "ToolButton2", "ToolButton3",
                                    "ToolButton4", "ToolButton5", "ToolButton6",
                                    "ToolButton7", "ToolButton8", "TbNone"};

class StepPageTest : public PageTest {
 protected:
  QString Shown() const { return Find<QLineEdit>("EdtFontName")->text(); }
  QColor ShownColour() const {
    return Find<QLineEdit>("EdtFontName")->palette().color(QPalette::Text);
  }
  TSampleEdit& Sample() const { return *Find<TSampleEdit>("MemSample"); }
  // The STEP page's memo holding the text, focused by a click, the caret at the text's end.
  TSampleEdit& SampleToEdit(const QString& text) {
    Start();
    ShowPage(kStepPage);
    TSampleEdit& sample = Sample();
    sample.SetText(text);
    // The click is needed for the focus but also moves the caret to the point hit, so Ctrl+End has
    // to come after it.
    QTest::mouseClick(sample.viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::keyClick(&sample, Qt::Key_End, Qt::ControlModifier);
    return sample;
  }
  // The family of the face the sample is drawn in, as the page names it.
  QString SampleFamily() const { return Sample().SampleFont().Family; }
  // The sample's size in points, as the page's slider gives it.
  int SamplePoints() const {
    // Turns pixels back into points: at 96 dpi, 40 points are 53.33 pixels, and 53.33 * 72 / 96
    // rounds to 40.
    return qRound(Sample().SampleFont().PixelSize * 72 / Sample().logicalDpiY());
  }
  // The name of the toolbar button that is down.
  QString MarkDown() const {
    // Gives the first checked button in the order of kMarkButtons, or an empty name when none is
    // down.
    for (const char* name : kMarkButtons) {
      if (Find<QAbstractButton>(name)->isChecked())
        return name;
    }
    return {};
  }
  int InstalledCount() const {
    int count = 0;
    // Goes through the whole list and not just the shown entry, so a file left installed by an
    // earlier step is counted too.
    for (std::size_t i = 0; i < FForm->Session().FontFiles().Count(); ++i)
      count += FForm->Session().FontFiles().Files(i).Installed() ? 1 : 0;
    return count;
  }
};

TEST_F(StepPageTest, StartsAsDesignedAndShowsNothingForAnEmptyList) {
  Start();
  // Asked of findChild directly, as Find would fail the test on the null expected here.
  EXPECT_EQ(FForm->findChild<QWidget*>("SbNext"), nullptr)
      << "the form is made when the page is first shown";
  ShowPage(kStepPage);
  EXPECT_EQ(Find<QAbstractButton>("SbPrev")->text(), "Prv");
  EXPECT_EQ(Find<QAbstractButton>("SbNext")->text(), "Nxt");
  EXPECT_FALSE(Find<QAbstractButton>("SbNext")->icon().isNull());
  EXPECT_EQ(Find<QLabel>("Label7")->text(), "FontFileName");
  const std::pair<const char*, QColor> legends[] = {
      {"LblAlready", kAlready}, {"LblFailed", kFailed}, {"LblTemp", kTemporary}};
  for (const auto& [name, colour] : legends) {
    EXPECT_EQ(Find<QLabel>(name)->palette().color(QPalette::WindowText), colour) << name;
    EXPECT_TRUE(Find<QLabel>(name)->font().bold()) << name;
  }
  EXPECT_FALSE(Find("ToolPostIt")->isEnabled());
  EXPECT_EQ(MarkDown(), "TbNone");
  EXPECT_FALSE(Find<QAbstractButton>("TbNone")->text().isEmpty()) << "no blank square";

  const auto* size = Find<QSlider>("TrackSize02");
  // Minimum, maximum, value, page step and tick interval are compared as one list, so a failure
  // prints them together.
  EXPECT_EQ(std::vector<int>({size->minimum(), size->maximum(), size->value(), size->pageStep(),
                              size->tickInterval()}),
            std::vector<int>({10, 100, 10, 5, 10}));
  EXPECT_EQ(size->tickPosition(), QSlider::TicksBothSides);
  const auto* charSets = Find<QComboBox>("CmbCharSet");
  ASSERT_EQ(charSets->count(), 17);
  EXPECT_EQ(charSets->currentText(), "DEFAULT_CHARSET");
  EXPECT_EQ(charSets->itemText(4), "SHIFTJIS_CHARSET");
  // The item data is the character set's Windows number and not its place in the list: item 4
  // carries 128 and the last one, item 16, carries 255.
  EXPECT_EQ(charSets->itemData(4).toInt(), 128);
  EXPECT_EQ(charSets->itemData(16).toInt(), 255);

  EXPECT_THAT(MenusEnabled(), ElementsAre(false, false, false, false));
  for (const char* name : {"SbPrev", "SbNext", "ToolPostIt"})
    EXPECT_FALSE(Find(name)->isEnabled()) << name;
  EXPECT_TRUE(Shown().isEmpty());
  // With no entry to show, entering the page tries no install and so logs nothing.
  EXPECT_THAT(Log(), IsEmpty());
  const TImageList pictures;
  // Stops at 8 although the array has nine names: TbNone stands for no mark and is checked for its
  // text above instead of a picture.
  for (int mark = 0; mark < 8; ++mark) {
    EXPECT_EQ(Find<QAbstractButton>(kMarkButtons[mark])->icon().pixmap(16).toImage(),
              pictures.Picture(mark).toImage())
        << mark;
  }
  EXPECT_GT(Sample().verticalScrollBar()->maximum(), 0)
      << "the sample text is long enough to scroll";
}

// As in a memo without tabs: Tab in the sample moves the focus on, and Shift+Tab comes back.
TEST_F(StepPageTest, TabInTheSampleMovesTheFocus) {
  Start();
  ShowPage(kStepPage);
  auto* sample = &Sample();
  QTest::mouseClick(sample->viewport(), Qt::LeftButton);
  ASSERT_TRUE(sample->hasFocus());
  const QString text = sample->Text();
  QTest::keyClick(sample, Qt::Key_Tab);
  EXPECT_FALSE(sample->hasFocus());
  EXPECT_EQ(sample->Text(), text) << "no TAB typed";
  // The key goes to whichever widget took the focus, since the sample no longer has it. Qt reports
  // Shift+Tab as Key_Backtab with the Shift modifier.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(sample->hasFocus());
}

// The legends' colours are fixed, and so is the ground they read on; the same for the file
// name shown in them.
TEST_F(StepPageTest, TheLegendsStayReadableUnderADarkStyle) {
  // Made before Start, so that the window and its labels are built while it is in force.
  const TDarkPalette dark;
  Start();
  ShowPage(kStepPage);
  for (const char* name : {"LblAlready", "LblFailed", "LblTemp"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(TextContrast(*Find<QLabel>(name)), 128);
  }
  const auto* shown = Find<QLineEdit>("EdtFontName");
  // All three colours are tested against the one ground, whichever is shown now. By qGray they are
  // 20, 64 and 108, so the last asks for a ground of at least 237.
  for (const QColor& text : {kAlready, kFailed, kTemporary})
    EXPECT_GT(qGray(shown->palette().color(QPalette::Base).rgb()) - qGray(text.rgb()), 128);
}

TEST_F(StepPageTest, StepsWrapAtBothEndsAndEachEntryStartsAgainAtTheFirst) {
  MakeFonts({{Font("wrap-a.ttf"), {"Wrap Ay"}},
             {Font("見本-b.ttf"), {"見本 Bee"}},
             {Font("wrap-c.ttf"), {"Wrap Cee"}}});
  Start({{-1, Font("wrap-a.ttf")}, {-1, Font("見本-b.ttf")}, {-1, Font("wrap-c.ttf")}});
  ShowPage(kStepPage);
  EXPECT_EQ(Shown(), "wrap-a.ttf");
  EXPECT_EQ(ShownColour(), kTemporary);
  EXPECT_EQ(SampleFamily(), "Wrap Ay");

  const struct {
    const char* Button;
    const char* Shown;
  } clicks[] = {
      {"SbPrev", "wrap-c.ttf"},  // before the first: the last
      {"SbNext", "wrap-a.ttf"},  // after the last: the first
      {"SbNext", "見本-b.ttf"},
  };
  for (const auto& click : clicks) {
    Click(click.Button);
    EXPECT_EQ(Shown(), click.Shown) << click.Button;
    // Exactly one file is installed after each step: the page gives up the entry it leaves as it
    // takes the next one.
    EXPECT_EQ(InstalledCount(), 1) << click.Button;
  }
  EXPECT_EQ(SampleFamily(), "見本 Bee") << "family names are UTF-8";
  ShowPage(kFontPage);
  EXPECT_EQ(InstalledCount(), 0);
  ShowPage(kStepPage);
  // The page was left at its second entry, yet coming back starts at the first and not where it
  // stopped.
  EXPECT_EQ(Shown(), "wrap-a.ttf");
  // Four entries were shown before the page was left, each with an install and an uninstall, which
  // makes eight lines. The ninth is the install on coming back. Each uninstall stands before the
  // next install.
  EXPECT_THAT(Log(),
              ElementsAre("[  OK  ]INSTALL wrap-a.ttf/Wrap Ay", "[  OK  ]UNINSTALL wrap-a.ttf",
                          "[  OK  ]INSTALL wrap-c.ttf/Wrap Cee", "[  OK  ]UNINSTALL wrap-c.ttf",
                          "[  OK  ]INSTALL wrap-a.ttf/Wrap Ay", "[  OK  ]UNINSTALL wrap-a.ttf",
                          "[  OK  ]INSTALL 見本-b.ttf/見本 Bee", "[  OK  ]UNINSTALL 見本-b.ttf",
                          "[  OK  ]INSTALL wrap-a.ttf/Wrap Ay"));
}

TEST_F(StepPageTest, ASingleEntryIsInstalledAgainOnEveryClick) {
  MakeFonts({{Font("single.ttf"), {"Single Face"}}});
  Start({{-1, Font("single.ttf")}});
  ShowPage(kStepPage);
  // In a list of one, both directions wrap round to the entry already shown, and the step is still
  // carried out in full.
  for (const char* button : {"SbNext", "SbPrev", "SbNext"}) {
    Click(button);
    EXPECT_EQ(Shown(), "single.ttf");
  }
  const std::string install = "[  OK  ]INSTALL single.ttf/Single Face";
  const std::string uninstall = "[  OK  ]UNINSTALL single.ttf";
  // Entering installs once and each of the three clicks adds an uninstall and an install: 1 + 3 *
  // 2 = 7 lines.
  EXPECT_THAT(Log(), ElementsAreArray(
                         {install, uninstall, install, uninstall, install, uninstall, install}));
}

TEST_F(StepPageTest, AnEntryInstalledBeforeIsShownAlreadyAndLeftInstalled) {
  MakeFonts({{Font("before.ttf"), {"Before Face"}}, {Font("after.ttf"), {"After Face"}}});
  TMainForm& form = Start({{-1, Font("before.ttf")}, {-1, Font("after.ttf")}});
  // Installed through the session before the page is shown, so the page finds it installed and
  // must not count it as its own.
  ASSERT_TRUE(form.Session().FontFiles().Files(0).Install());
  ShowPage(kStepPage);
  EXPECT_EQ(ShownColour(), kAlready);
  EXPECT_EQ(SampleFamily(), "Before Face");
  // Two steps in a list of two lead to after.ttf and round again. Had the first step uninstalled
  // before.ttf, the page would now install it itself and show it as temporary.
  Click("SbNext");
  Click("SbNext");
  EXPECT_EQ(ShownColour(), kAlready);
  ShowPage(kFontPage);
  EXPECT_TRUE(form.Session().FontFiles().Files(0).Installed());
  EXPECT_FALSE(form.Session().FontFiles().Files(1).Installed());
  // There is no uninstall of before.ttf and no second install of it on the way back: the page
  // undoes only the installs it made.
  EXPECT_THAT(Log(), ElementsAre(HasSubstr("INSTALL before.ttf"), HasSubstr("INSTALL after.ttf"),
                                 "[  OK  ]UNINSTALL after.ttf"));
}

TEST_F(StepPageTest, AFailingFileIsShownFailedAndKeepsTheSampleAndTheMark) {
  MakeFonts({{Font("good.ttf"), {"Good Face"}}, {Font("other.ttf"), {"Other Face"}}});
  // The file exists and can be opened, so the install fails on its contents and not on a missing
  // path.
  WriteFile(Font("broken.ttf"), "not a font");
  Start({{2, Font("good.ttf")}, {-1, Font("broken.ttf")}, {5, Font("other.ttf")}});
  ShowPage(kStepPage);
  ASSERT_EQ(MarkDown(), "ToolButton3");
  Click("SbNext");
  EXPECT_EQ(Shown(), "broken.ttf");
  EXPECT_EQ(ShownColour(), kFailed);
  // Sample and mark stay with the last entry that could be installed, although good.ttf is
  // uninstalled by now and broken.ttf has no mark of its own.
  EXPECT_EQ(SampleFamily(), "Good Face");
  EXPECT_EQ(MarkDown(), "ToolButton3");
  Click("SbNext");
  EXPECT_EQ(MarkDown(), "ToolButton6");
  // Leaving the failed entry still goes through the uninstall, which finds nothing to undo and is
  // logged as a skip rather than a failure.
  EXPECT_THAT(Log(), ElementsAre(HasSubstr("INSTALL good.ttf"), "[  OK  ]UNINSTALL good.ttf",
                                 "[FAILED]INSTALL broken.ttf", "[ SKIP ]NOT INSTALLED broken.ttf",
                                 "[  OK  ]INSTALL other.ttf/Other Face"));
}

// Colour is not all that tells the state: the tip and the description say it in words, and
// the state's legend is framed.
TEST_F(StepPageTest, TheStateIsSaidInWordsAndByItsFramedLegend) {
  MakeFonts({{Font("before.ttf"), {"Before Face"}}, {Font("new.ttf"), {"New Face"}}});
  WriteFile(Font("broken.ttf"), "not a font");
  TMainForm& form =
      Start({{-1, Font("before.ttf")}, {-1, Font("broken.ttf")}, {-1, Font("new.ttf")}});
  ASSERT_TRUE(form.Session().FontFiles().Files(0).Install());
  ShowPage(kStepPage);
  auto* name = Find<QLineEdit>("EdtFontName");
  // The legends stand in the order of the entries: the first was installed beforehand, the second
  // fails and the third is installed by the page. Each click at the loop's end therefore leads to
  // the next legend's state.
  for (const char* legend : {"LblAlready", "LblFailed", "LblTemp"}) {
    SCOPED_TRACE(legend);
    EXPECT_EQ(name->toolTip(), Find<QLabel>(legend)->text());
    EXPECT_EQ(name->accessibleDescription(), Find<QLabel>(legend)->text());
    for (const char* other : {"LblAlready", "LblFailed", "LblTemp"}) {
      // The string_view makes this a comparison of characters; two plain char pointers would be
      // compared by address.
      EXPECT_EQ(Find<QLabel>(other)->frameShape(),
                std::string_view(other) == legend ? QFrame::Box : QFrame::NoFrame)
          << other;
    }
    Click("SbNext");
  }
}

// The sample names the buttons as they are captioned.
TEST_F(StepPageTest, TheSampleNamesTheStepButtonsByTheirCaptions) {
  Start();
  ShowPage(kStepPage);
  // The text is the one the page starts with, as no SetText came before. The captions are read
  // from the buttons, so changing a caption alone makes this test fail.
  const QString sample = Sample().Text();
  EXPECT_TRUE(sample.contains(Find<QAbstractButton>("SbNext")->text() + " shows the next one"));
  EXPECT_TRUE(sample.contains(Find<QAbstractButton>("SbPrev")->text() + " the one before"));
}

TEST_F(StepPageTest, TheToolbarShowsAndSetsTheMarkOfTheShownEntry) {
  MakeFonts({{Font("mark-a.ttf"), {"Mark Ay"}}, {Font("mark-b.ttf"), {"Mark Bee"}}});
  TMainForm& form = Start({{3, Font("mark-a.ttf")}, {-1, Font("mark-b.ttf")}});
  ShowPage(kStepPage);
  EXPECT_EQ(MarkDown(), "ToolButton4");
  // Button numbers run one ahead of the marks: ToolButton8 sets 7 and ToolButton1 sets 0. Mark 0
  // is thus a real mark and differs from NoMark.
  Click("ToolButton8");
  EXPECT_EQ(form.Session().FontFiles().Files(0).Mark(), 7);
  Click("SbNext");
  EXPECT_EQ(MarkDown(), "TbNone");
  Click("ToolButton1");
  EXPECT_EQ(form.Session().FontFiles().Files(1).Mark(), 0);
  Click("TbNone");
  EXPECT_EQ(form.Session().FontFiles().Files(1).Mark(), NoMark);
  Click("SbPrev");
  // The mark set by the click was kept in the session's list and is read from there again when the
  // entry comes back.
  EXPECT_EQ(MarkDown(), "ToolButton8");
}

TEST_F(StepPageTest, LeavingUninstallsItsEntryBeforeKanaListsTheFamiliesAndMenusServeFontOnly) {
  MakeFonts({{Font("leave.ttf"), {"Leave Face"}}});
  Start({{-1, Font("leave.ttf")}});
  ShowPage(kStepPage);
  EXPECT_THAT(MenusEnabled(), ElementsAre(false, false, false, false));
  ShowPage(kKanaPage);
  EXPECT_THAT(Log(), ElementsAre(HasSubstr("INSTALL leave.ttf"), "[  OK  ]UNINSTALL leave.ttf"));
  // findText gives -1 when nothing matches. If the KANA page listed the families before the STEP
  // page gave up its entry, Leave Face would be among them.
  EXPECT_EQ(Find<QComboBox>("ComboFonts")->findText("Leave Face"), -1);
  EXPECT_THAT(MenusEnabled(), ElementsAre(false, false, false, false));
  ShowPage(kFontPage);
  EXPECT_THAT(MenusEnabled(), ElementsAre(true, true, true, true));
}

// The height of the tallest solid column of dark pixels: the boxes that the generated fonts
// draw for letters are 0.7 em high.
int TallestDarkRun(const QImage& image) {
  int tallest = 0;
  for (int x = 0; x < image.width(); ++x) {
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
      // A light pixel sets the run back to 0, so dark, dark, light, dark counts as 2. The run also
      // starts at 0 in each column, so ink at the foot of one does not join the head of the next.
      run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
      tallest = std::max(tallest, run);
    }
  }
  return tallest;
}

TEST_F(StepPageTest, TheSampleIsDrawnInTheEntrysFamilyAtTheChosenSizeAndCharacterSet) {
  MakeFonts({{Font("sample.ttf"), {"Sample Face"}}});
  WriteFile(Font("sample-broken.ttf"), "not a font");
  Start({{-1, Font("sample.ttf")}, {-1, Font("sample-broken.ttf")}});
  ShowPage(kStepPage);
  auto* sample = &Sample();
  EXPECT_EQ(SampleFamily(), "Sample Face");
  // Within a tenth and a pixel: hinting moves the boxes' edges to the pixel grid.
  const auto drawnAsBoxes = [sample] {
    // The size is read anew at each call, so the same check holds after the slider has moved.
    const double em = sample->SampleFont().PixelSize;
    const int drawn = TallestDarkRun(sample->viewport()->grab().toImage());
    // At 40 points and 96 dpi the em is 53.3 pixels, the box 37.3 and the allowance 4.7, so runs
    // of 33 to 42 pixels pass.
    return std::abs(drawn - 0.7 * em) <= 0.07 * em + 1;
  };
  EXPECT_TRUE(drawnAsBoxes());

  auto* size = Find<QSlider>("TrackSize02");
  // The slider starts at 10 and a page step is 5, so six of them give 10 + 6 * 5 = 40.
  for (int i = 0; i < 6; ++i)
    QTest::keyClick(size, Qt::Key_PageUp);
  EXPECT_EQ(SamplePoints(), 40);
  EXPECT_TRUE(drawnAsBoxes());

  auto* charSets = Find<QComboBox>("CmbCharSet");
  // DEFAULT_CHARSET is the second item, so three steps down reach item 4.
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(charSets, Qt::Key_Down);
  ASSERT_EQ(charSets->currentText(), "SHIFTJIS_CHARSET");
  EXPECT_EQ(sample->SampleFont().Language, "ja") << "what the face lacks in Japanese faces";
  // The last set names no language, which has to clear the "ja" of the set before it.
  QTest::keyClick(charSets, Qt::Key_End);
  EXPECT_EQ(sample->SampleFont().Language, "");
  EXPECT_EQ(SamplePoints(), 40);
  EXPECT_EQ(SampleFamily(), "Sample Face");

  Click("SbNext");  // the broken file: the sample keeps its family, its size and its set
  EXPECT_EQ(SampleFamily(), "Sample Face");
  // Only the family's name stays with the sample. The face behind it is gone, so the text is drawn
  // in some other face, whose letters are not boxes of that height.
  EXPECT_FALSE(drawnAsBoxes()) << "the family was uninstalled with its entry";
  EXPECT_EQ(SamplePoints(), 40);
  EXPECT_EQ(charSets->currentText(), "OEM_CHARSET");
}

// The memo edits as a memo does, in the face the renderer draws: typing, the caret by keys and
// by the mouse, the selection and the clipboard.
TEST_F(StepPageTest, TheSampleIsEditedAsAMemo) {
  Start();
  ShowPage(kStepPage);
  TSampleEdit& sample = Sample();
  sample.SetText(QStringLiteral("ab\ncd"));
  // The point lies in the corner before the first character, so the caret lands at 0 and the
  // positions below can be counted from there.
  QTest::mouseClick(sample.viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  ASSERT_TRUE(sample.hasFocus());
  EXPECT_EQ(sample.CursorPosition(), 0);
  // A line break counts as one position: a is 0, b is 1, the break is 2 and c is 3.
  QTest::keyClick(&sample, Qt::Key_Down);
  EXPECT_EQ(sample.CursorPosition(), 3) << "the next line";
  QTest::keyClick(&sample, Qt::Key_End);
  QTest::keyClicks(&sample, QStringLiteral("e"));
  EXPECT_EQ(sample.Text(), "ab\ncde");
  // The caret stands at 6, behind the e. Two steps left with Shift take it to 4 and select
  // positions 4 and 5.
  QTest::keyClick(&sample, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&sample, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(sample.SelectedText(), "de");
  // With a selection, Backspace removes just that and not the c in front of it as well.
  QTest::keyClick(&sample, Qt::Key_Backspace);
  EXPECT_EQ(sample.Text(), "ab\nc");
  QTest::keyClick(&sample, Qt::Key_Return);
  // Return has made the text "ab", "c" and an empty last line. Going to the very start lets Delete
  // take the a and nothing else.
  QTest::keyClick(&sample, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(&sample, Qt::Key_Delete);
  EXPECT_EQ(sample.Text(), "b\nc\n");
  sample.SelectAll();
  QTest::keyClick(&sample, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "b\nc\n");

  QString lines;
  for (int i = 0; i < 200; ++i)
    lines += QStringLiteral("line\n");
  sample.SetText(lines);
  // As the window shows it, the memo below the page's other controls.
  const QImage window = sample.window()->grab().toImage();
  const QWidget& viewport = *sample.viewport();
  // The strip is the lowest quarter of the memo in the window's coordinates: with a viewport 200
  // pixels high it starts at 150 and is 50 high.
  const QPoint at = viewport.mapTo(sample.window(), QPoint(0, viewport.height() * 3 / 4));
  const QImage lowest = window.copy(QRect(at, QSize(viewport.width(), viewport.height() / 4)));
  EXPECT_GT(TallestDarkRun(lowest), 0) << "lines drawn down to the memo's bottom";
  QTest::keyClick(&sample, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(sample.verticalScrollBar()->value(), sample.verticalScrollBar()->maximum())
      << "scrolled to the caret";
  // Keeps the check above from passing for nothing: with a maximum of 0, the value would equal it
  // without any scrolling.
  EXPECT_GT(sample.verticalScrollBar()->maximum(), 0);
}

// Edits are taken back and made again, a run of typed characters at a time; the edit menu
// offers what applies and does it.
TEST_F(StepPageTest, TheSampleUndoesARunOfTypingAtATimeAndHasAnEditMenu) {
  TSampleEdit& sample = SampleToEdit(QStringLiteral("ab"));
  QTest::keyClicks(&sample, QStringLiteral("cd"));
  // Moving the caret puts the Backspace on the c, between typed characters. The deletion is then a
  // step of its own in the history, apart from the typed run.
  QTest::keyClick(&sample, Qt::Key_Left);
  QTest::keyClick(&sample, Qt::Key_Backspace);
  ASSERT_EQ(sample.Text(), "abd");
  QTest::keySequence(&sample, QKeySequence::Undo);
  EXPECT_EQ(sample.Text(), "abcd");
  EXPECT_EQ(sample.SelectedText(), "c") << "what came back is selected";
  QTest::keySequence(&sample, QKeySequence::Undo);
  EXPECT_EQ(sample.Text(), "ab") << "the typed run taken back as one";
  QTest::keySequence(&sample, QKeySequence::Undo);
  EXPECT_EQ(sample.Text(), "ab") << "nothing before the text was set";
  // One Redo brings back the whole run. The deletion of the c is the next step and stays waiting,
  // so Redo is still on offer in the menu below.
  QTest::keySequence(&sample, QKeySequence::Redo);
  EXPECT_EQ(sample.Text(), "abcd");

  sample.SelectAll();
  QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(2, 2),
                          sample.viewport()->mapToGlobal(QPoint(2, 2)));
  // The handler has to return with the menu still open, since the menu is fetched only afterwards
  // as the active popup.
  QApplication::sendEvent(sample.viewport(), &asked);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> offered;
  QAction* erase = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator())
      continue;
    // The state is written into the name, so that one comparison covers the names, their order and
    // what is enabled.
    offered.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
    if (action->text() == "Delete")
      erase = action;
  }
  // Everything is on because the whole text is selected and there are steps to undo and to redo.
  // Paste is matched by its beginning only, so it may be on or off with the clipboard.
  EXPECT_THAT(offered, ElementsAre("&Undo", "&Redo", "Cu&t", "&Copy", testing::StartsWith("&Paste"),
                                   "Delete", "Select All"));
  ASSERT_NE(erase, nullptr);
  erase->trigger();
  // trigger runs the action without closing the popup, so the menu is closed by hand before the
  // sample gets keys again.
  menu->close();
  EXPECT_EQ(sample.Text(), "");
  QTest::keySequence(&sample, QKeySequence::Undo);
  EXPECT_EQ(sample.Text(), "abcd");
}

// An input method's composition shows at the caret until it is committed, and only then
// becomes the text.
TEST_F(StepPageTest, TheSampleShowsAnInputMethodsCompositionUntilItIsCommitted) {
  TSampleEdit& sample = SampleToEdit(QStringLiteral("ab"));
  // Asks for the caret's rectangle with the same query an input method uses to place its window.
  const auto caretX = [&] {
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QApplication::sendEvent(&sample, &query);
    return query.value(Qt::ImCursorRectangle).toRectF().left();
  };
  const double before = caretX();
  const QImage plain = sample.viewport()->grab().toImage();

  // The attribute puts the caret at 2, behind both characters of the composition, and its length
  // of 1 makes the caret visible.
  QInputMethodEvent composing(QString::fromUtf8("にほ"),
                              {{QInputMethodEvent::Cursor, 2, 1, QVariant()}});
  QApplication::sendEvent(&sample, &composing);
  EXPECT_EQ(sample.Text(), "ab");
  EXPECT_GT(caretX(), before) << "the caret after the composition";
  EXPECT_NE(sample.viewport()->grab().toImage(), plain) << "the composition drawn";

  QInputMethodEvent committed;
  // The event has no composition text of its own, so it ends the composition in the same step that
  // inserts the committed string.
  committed.setCommitString(QString::fromUtf8("日本"));
  QApplication::sendEvent(&sample, &committed);
  EXPECT_EQ(sample.Text(), QString::fromUtf8("ab日本"));
  // Positions count UTF-16 units and not bytes: two for ab and one for each of the two characters
  // committed.
  EXPECT_EQ(sample.CursorPosition(), 4);
  EXPECT_EQ(sample.viewport()->grab().toImage().size(), plain.size());
  // The commit is one step in the history, and the composition before it left none.
  QTest::keySequence(&sample, QKeySequence::Undo);
  EXPECT_EQ(sample.Text(), "ab");
}

// A screen reader reads the memo as an editable text: its characters, where each stands, the
// caret and the selection, which it can set.
TEST_F(StepPageTest, AScreenReaderReadsAndSelectsTheSample) {
  Start();
  ShowPage(kStepPage);
  TSampleEdit& sample = Sample();
  sample.SetText(QStringLiteral("ab\ncd"));
  // Qt owns the interface it returns, so the test must not delete it.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&sample);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::EditableText);
  EXPECT_EQ(reader->text(QAccessible::Value), "ab\ncd");
  QAccessibleTextInterface* text = reader->textInterface();
  ASSERT_NE(text, nullptr);
  // The line break counts as a character, 2 + 1 + 2, and the end of a range is not part of it: 3
  // to 5 is the whole second line.
  EXPECT_EQ(text->characterCount(), 5);
  EXPECT_EQ(text->text(3, 5), "cd");
  int start = 0, end = 0;
  // Offset 4 lies inside the second line, and the line boundary widens it to the whole of that
  // line.
  EXPECT_EQ(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), "cd");

  // The end is exclusive here as well: 1 to 4 takes the b, the break and the c. selection has to
  // give the same two numbers back.
  text->setSelection(0, 1, 4);
  EXPECT_EQ(sample.SelectedText(), "b\nc");
  ASSERT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 4));
  // Setting the caret drops the selection, which is why the count falls to 0.
  text->setCursorPosition(2);
  EXPECT_EQ(sample.CursorPosition(), 2);
  EXPECT_EQ(text->selectionCount(), 0);

  const QRect first = text->characterRect(0);
  const QRect below = text->characterRect(3);
  EXPECT_GT(first.width(), 0);
  EXPECT_GT(below.top(), first.top()) << "the second line's first character";
  // characterRect and offsetAtPoint both work in screen coordinates, so one's result can be given
  // to the other. The point is moved inside the character, as its corner borders on its
  // neighbours.
  EXPECT_EQ(text->offsetAtPoint(below.topLeft() + QPoint(1, below.height() / 2)), 3);
}

}  // namespace
}  // namespace glyphdeck::test
