// The KANA page over the real session font table: the families it offers, the preview of
// typed and composed hiragana, and the history.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/PageTest.h"
#include "ui/kana/RomajiComboBox.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/SampleEdit.h"

namespace glyphdeck::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// Feeds hiragana into the KANA page and checks the field, the pending composition, the sample memo
// and the history. Text gets in by key clicks, which the combo box turns from romaji into kana, or
// by input method events sent to its line edit, which keep the text as it is. The preview is
// compared as the memo's own text, in which か, for one, is the letter t. StartTyping opens the
// window, enters the page and focuses the field, so it comes before the typing helpers; Replace
// builds on InputMethod.
class KanaPageTest : public PageTest {
 protected:
  TRomajiComboBox& Kana() const { return *Find<TRomajiComboBox>("CmbKana"); }
  QLineEdit& Field() const { return *Kana().lineEdit(); }
  TSampleEdit& Memo() const { return *Find<TSampleEdit>("MemoKana"); }
  QString Preview() const { return Memo().Text(); }
  QString PreviewFamily() const { return Memo().SampleFont().Family; }
  int PreviewPoints() const {
    // Converts the memo's pixel size back to points, so the expected sizes do not hang on the
    // screen's resolution: at 96 dpi, 20 points are 26.67 pixels, and 26.67 * 72 / 96 gives 20
    // again.
    return qRound(Memo().SampleFont().PixelSize * 72 / Memo().logicalDpiY());
  }
  QStringList Families() const {
    QStringList families;
    const auto* fonts = Find<QComboBox>("ComboFonts");
    for (int i = 0; i < fonts->count(); ++i)
      families << fonts->itemText(i);
    return families;
  }
  QStringList History() const {
    QStringList entries;
    for (int i = 0; i < Kana().count(); ++i)
      entries << Kana().itemText(i);
    return entries;
  }
  // The page entered, the field focused as a click gives it.
  void StartTyping() {
    Start();
    ShowPage(kKanaPage);
    Click("CmbKana");
  }
  // What an input method sends: text to commit, and the composition still pending.
  void InputMethod(const QString& commit, const QString& preedit) {
    // The committed text goes into the field's text; the preedit is only shown at the cursor until
    // a later event replaces it.
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(&Field(), &event);
  }
  void Replace(const QString& text) {
    // A commit that is not empty replaces the selection, so the new text becomes the whole text.
    Field().selectAll();
    InputMethod(text, {});
  }
};

TEST_F(KanaPageTest, OffersTheInstalledFamiliesOnEveryEntry) {
  MakeFonts({{Font("offer.ttf"), {"Kana Offer", "@Kana Offer"}}});
  TMainForm& form = Start({{-1, Font("offer.ttf")}});
  ASSERT_TRUE(form.Session().FontFiles().Files(0).Install());
  ShowPage(kKanaPage);
  EXPECT_THAT(Families(), AllOf(Contains("Kana Offer"), Not(Contains("@Kana Offer"))));
  auto* fonts = Find<QComboBox>("ComboFonts");
  // The form's family, as fontconfig chooses it among the system's fonts.
  EXPECT_EQ(fonts->currentText(), FormFont().families().front()) << "the form's family";
  EXPECT_EQ(PreviewFamily(), fonts->currentText());
  EXPECT_EQ(PreviewPoints(), 20);

  // The entry below the form's family: families sort case-insensitively.
  QTest::keyClick(fonts, Qt::Key_Down);
  ASSERT_EQ(fonts->currentText(), "Kana Offer");
  EXPECT_EQ(PreviewFamily(), "Kana Offer");
  EXPECT_GE(Memo().SampleFont().File.Descriptor, 0) << "drawn from the session's file";
  QTest::keyClick(Find<QSlider>("TrackSize01"), Qt::Key_PageUp);
  EXPECT_EQ(PreviewPoints(), 25);
  EXPECT_EQ(PreviewFamily(), "Kana Offer");

  // The list is filled on entering the page, so the page is left and entered again for the
  // uninstall to show.
  ShowPage(kFontPage);
  form.Session().FontFiles().Files(0).Uninstall();
  ShowPage(kKanaPage);
  EXPECT_THAT(Families(), Not(Contains("Kana Offer")));
  EXPECT_EQ(fonts->currentIndex(), -1);
  EXPECT_EQ(PreviewFamily(), "Kana Offer") << "kept when it is no longer listed";
  EXPECT_EQ(PreviewPoints(), 25);
}

TEST_F(KanaPageTest, TypedRomajiIsPreviewedSyllableBySyllable) {
  StartTyping();
  // The rows build on one another. The second k turns the first into っ, which moves into the text
  // and the preview, and stays pending itself; the second n completes ん and leaves nothing
  // pending.
  const struct {
    const char* Typed;
    const char* Text;   // of the field
    const char* Shown;  // with the composition
    const char* Preview;
  } steps[] = {
      {"ga", "が", "が", "J"},
      {"k", "が", "がk", "J"},
      {"k", "がっ", "がっk", "JZ"},  // resolved kana go into the text at once
      {"o", "がっこ", "がっこ", "JZb"},
      {"u", "がっこう", "がっこう", "JZb4"},
      {"n", "がっこう", "がっこうn", "JZb4"},
      {"n", "がっこうん", "がっこうん", "JZb4y"},
  };
  for (const auto& step : steps) {
    QTest::keyClicks(&Field(), step.Typed);
    EXPECT_EQ(Kana().currentText(), step.Text) << step.Typed;
    EXPECT_EQ(Kana().ShownText(), step.Shown) << step.Typed;
    EXPECT_EQ(Preview(), step.Preview) << step.Typed;
  }
  QTest::keyClick(&Field(), Qt::Key_Return);
  EXPECT_EQ(Kana().currentText(), "がっこうん");

  // Two letters are pending: the first Backspace takes y, the second k, and only the third reaches
  // ん in the text.
  QTest::keyClicks(&Field(), "ky");
  QTest::keyClick(&Field(), Qt::Key_Backspace);
  EXPECT_EQ(Kana().ShownText(), "がっこうんk") << "Backspace takes pending letters one by one";
  QTest::keyClick(&Field(), Qt::Key_Backspace);
  QTest::keyClick(&Field(), Qt::Key_Backspace);
  EXPECT_EQ(Kana().currentText(), "がっこう");
  EXPECT_EQ(Preview(), "JZb4");
  // The digit enters the text as typed but adds nothing to the preview, where only the 3 of あ
  // follows.
  QTest::keyClicks(&Field(), "1a");
  EXPECT_EQ(Kana().currentText(), "がっこう1あ");
  EXPECT_EQ(Preview(), "JZb43");
}

// Held down, a consonant key repeats thousands of times: each repeat's kana go into the text,
// and only the one letter still pending is composed again.
TEST_F(KanaPageTest, AHeldConsonantKeyLeavesOneLetterInTheComposition) {
  StartTyping();
  // Each k after the first turns the one before it into っ: 500 presses leave 499 っ and one pending
  // k.
  QTest::keyClicks(&Field(), QString(500, 'k'));
  EXPECT_EQ(Kana().currentText(), QString(499, QChar(0x3063)));  // っ
  EXPECT_EQ(Kana().ShownText(), Kana().currentText() + "k");
  EXPECT_EQ(Field().inputMethodQuery(Qt::ImSurroundingText).toString(), Kana().currentText());
}

// As in a memo without tabs: Tab in the preview moves the focus on, and Shift+Tab comes back.
TEST_F(KanaPageTest, TabInThePreviewMovesTheFocus) {
  StartTyping();
  QTest::keyClicks(&Field(), "ka");
  auto* preview = &Memo();
  QTest::mouseClick(preview->viewport(), Qt::LeftButton);
  ASSERT_TRUE(preview->hasFocus());
  QTest::keyClick(preview, Qt::Key_Tab);
  EXPECT_FALSE(preview->hasFocus());
  EXPECT_EQ(Preview(), "t") << "no TAB typed";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(preview->hasFocus());
}

TEST_F(KanaPageTest, AnInputMethodsCommitsAndCompositionReachThePreview) {
  StartTyping();
  // Each row replaces the composition of the row before. Committing かん moves it from the
  // composition to the text, so the preview stays ty.
  const struct {
    const char* Commit;
    const char* Preedit;
    const char* Text;
    const char* Preview;
  } events[] = {
      {"", "か", "", "t"},       {"", "かん", "", "ty"},      {"かん", "", "かん", "ty"},
      {"", "じ", "かん", "tyD"}, {"じ", "", "かんじ", "tyD"},
  };
  for (const auto& event : events) {
    InputMethod(QString::fromUtf8(event.Commit), QString::fromUtf8(event.Preedit));
    EXPECT_EQ(Kana().currentText(), event.Text) << event.Commit << event.Preedit;
    EXPECT_EQ(Preview(), event.Preview) << event.Commit << event.Preedit;
  }
}

TEST_F(KanaPageTest, TheHistoryKeepsTrimmedTextsNewestFirstWithoutCaselessDuplicates) {
  StartTyping();
  // The rows add to one history. kANA matches Kana without regard to case, so the older spelling
  // and its place stay; the second か is not moved to the top either.
  const struct {
    const char* Text;
    std::vector<const char*> History;
  } adds[] = {
      {"", {}},
      {" \t ", {}},
      {"か", {"か"}},
      {" かな\t", {"かな", "か"}},
      {"　き　", {"　き　", "かな", "か"}},  // the ideographic space is no blank
      {"Kana", {"Kana", "　き　", "かな", "か"}},
      {"kANA", {"Kana", "　き　", "かな", "か"}},
      {"か", {"Kana", "　き　", "かな", "か"}},
  };
  for (const auto& add : adds) {
    Replace(QString::fromUtf8(add.Text));
    Click("BtnAddHistory");
    QStringList expected;
    for (const char* entry : add.History)
      expected << QString::fromUtf8(entry);
    EXPECT_EQ(History(), expected) << add.Text;
    EXPECT_TRUE(Field().hasFocus()) << add.Text;
    EXPECT_EQ(Kana().currentText(), QString::fromUtf8(add.Text)) << "the field keeps its text";
  }
}

TEST_F(KanaPageTest, RemovingAnEntrySelectsTheOneAboveAndLeavesThePreview) {
  StartTyping();
  for (const char* text : {"あ", "い", "う"}) {
    Replace(QString::fromUtf8(text));
    Click("BtnAddHistory");
  }
  // う is both the field's text and the top entry, but it was not picked from the list, so nothing
  // is removed.
  Click("BtnRmvHistory");
  EXPECT_EQ(History(), QStringList({"う", "い", "あ"})) << "a typed text is no entry";

  for (int i = 0; i < 3; ++i)
    QTest::keyClick(&Field(), Qt::Key_Down);
  ASSERT_EQ(Kana().currentText(), "あ");
  EXPECT_EQ(Preview(), "3") << "picking an entry shows it";

  Click("BtnRmvHistory");
  // Index 2 goes and index 1 is selected: the field changes to い while the preview keeps the 3 of
  // あ.
  EXPECT_EQ(History(), QStringList({"う", "い"}));
  EXPECT_EQ(Kana().currentIndex(), 1);
  EXPECT_EQ(Kana().currentText(), "い");
  EXPECT_EQ(Preview(), "3");
  EXPECT_TRUE(Field().hasFocus());

  QTest::keyClick(&Field(), Qt::Key_Up);
  Click("BtnRmvHistory");
  EXPECT_EQ(History(), QStringList({"い"}));
  // Index 0 has no entry above it, so nothing is selected, although い is still listed, and the
  // field keeps the removed text.
  EXPECT_EQ(Kana().currentIndex(), -1);
  EXPECT_EQ(Kana().currentText(), "う");
  EXPECT_EQ(Preview(), "4");
}

}  // namespace
}  // namespace glyphdeck::test
