// The window under LANG=ja_JP.UTF-8 (this test program's language): the forms' captions, the
// texts made in code and Qt's own texts are Japanese, and a caption from the settings file
// the user chose stays as it was saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>

#include "tests/ui/support/MainWindowTest.h"
#include "gather/iScanSkips.h"
#include "platform/desktop/OtherProgram.h"
#include "tests/ui/support/UiTestSupport.h"
#include "platform/desktop/IsoCodes.h"
#include "ui/select/LanguageName.h"
#include "ui/shared/SampleEdit.h"

namespace glyphdeck::test {
namespace {

using testing::StartsWith;

class JapaneseTest : public MainWindowTest {};

TEST_F(JapaneseTest, TheWindowShowsJapaneseCaptions) {
  Start();
  auto* pages = Find<QTabWidget>("Page");
  EXPECT_EQ(pages->tabText(0), "フォント(&O)");
  EXPECT_EQ(pages->tabText(2), "ステップ(&S)");
  EXPECT_EQ(Find<QMenu>("MenuFile")->title(), "ファイル");
  EXPECT_EQ(Find("MenuExit")->text(), "終了");
  EXPECT_EQ(Find("MenuSelectLanguage")->text(), "言語で選択...");
  EXPECT_EQ(Find("MenuListWhite")->text(), "白");
  EXPECT_EQ(Find("MenuMarkMagenda")->text(), "マゼンタ");
  pages->setCurrentIndex(2);  // the STEP page makes its form when first entered
  EXPECT_EQ(Find<QWidget>("ToolButton3")->accessibleName(), "マーク: 赤");
  const QString sample = Find<TSampleEdit>("MemSample")->Text();
  EXPECT_TRUE(sample.contains("次へ shows the next one and 前へ the one before"))
      << "the sample names the buttons as they are captioned";
  pages->setCurrentIndex(0);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル")
      << "Qt's own texts";

  TBoxAnswerer answerer;
  Find("MenuMarkUsage")->trigger();
  ASSERT_EQ(answerer.Boxes.size(), 1u);
  EXPECT_EQ(answerer.Boxes[0].Caption, "情報");
  EXPECT_THAT(answerer.Boxes[0].Text.toStdString(), StartsWith("マーク\t\tクリック"));
}

// A caption an English run saved as its default is this run's Japanese default.
TEST_F(JapaneseTest, OnlyACaptionTheUserChoseWinsOverTheTranslation) {
  WriteFile(Ini(), "[MenuListRed]\nCaption=Rot\n[MenuListBlue]\nCaption=Blue\n"
                   "[MenuMarkUsage]\nCaption=Usage...\n[N3]\nCaption=-\n");
  Start();
  EXPECT_EQ(Find("MenuListRed")->text(), "Rot");
  EXPECT_EQ(Find("MenuListBlue")->text(), "青");
  EXPECT_EQ(Find("MenuMarkUsage")->text(), "使い方...");
  EXPECT_TRUE(Find("N3")->isSeparator());
}

// The reasons the message pane gives in the user's language; the log's tags and the paths
// stay as they are.
TEST_F(JapaneseTest, ThePanesReasonsAreJapanese) {
  TScanSkips skips(TWalkLimits{});
  skips.Add(TWalkSkip::SeenBefore, "/a");
  skips.Add(TWalkSkip::SeenBefore, "/b");
  skips.Add(TWalkSkip::TooDeep, "/deep");
  EXPECT_THAT(skips.Lines(), testing::ElementsAre("[ SKIP ]SCAN 深すぎます (256 階層を超えています) /deep",
                                                  "[ SKIP ]SCAN 走査済み /a ほか 1 件"));

  const std::string file = Isolation().WorkDir() + "/a.otf";
  WriteFile(file, "font");
  const TFileResult opened = OpenWithOtherProgram(file, "self.desktop", "/bin/self");
  EXPECT_FALSE(opened.Ok);
  EXPECT_THAT(opened.Reason, testing::HasSubstr("のファイルに登録されたほかのプログラムがありません"));
}

// The languages' names come from the iso-codes package's Japanese catalogues.
TEST_F(JapaneseTest, LanguagesAreNamedInJapaneseAndInTheirOwnLanguage) {
  const struct {
    const char* Code;
    const char* Name;
    const char* NativeName;
  } cases[] = {
      {"ja", "日本語", "日本語"},
      {"de", "ドイツ語", "Deutsch"},
      {"zh-tw", "中国語 (台湾)", "中文 (臺灣)"},
  };
  const TIsoCodes isoCodes(kSystemIsoCodesTables, kSystemLocaleFolder);
  for (const auto& c : cases) {
    const TLanguageNames names = LanguageNames(isoCodes, c.Code);
    EXPECT_EQ(names.Name.toStdString(), c.Name) << c.Code;
    EXPECT_EQ(names.NativeName.toStdString(), c.NativeName) << c.Code;
  }
}

}  // namespace
}  // namespace glyphdeck::test
