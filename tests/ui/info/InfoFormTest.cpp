// The Info dialog: its contents, the two links through the shell, and how it closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "model/iFiles.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/ui/support/TestApplication.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/info/Info.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;

// Builds the dialog on a fake shell, works it with mouse and keys, and compares its labels, window
// flags, focus and result code. SetUp sets an executable path with a space, an ampersand and an
// equals sign in the file name, and the title, the name label and the mail subject are checked
// against that one name. The path is held outside the fixture, so TearDown puts the test program's
// own back. Followed links arrive as strings in FShell.Calls, in the order of the clicks.
class InfoFormTest : public testing::Test {
 protected:
  void SetUp() override { SetAppExePath("/opt/My Fonts/Glyph Deck&cc=x.bin"); }
  void TearDown() override { SetAppExePath(TestExePath()); }

  QLabel* Label(TInfoForm& form, const char* name) {
    return form.findChild<QLabel*>(QString::fromLatin1(name));
  }

  FakeShell FShell;
};

TEST_F(InfoFormTest, ShowsTheTitleAndTheExecutablesNameInATitleBarWithoutMinMaxButtons) {
  TInfoForm form(FShell, nullptr);
  // The folder and .bin fall away from the path; the title has the D of Deck in lower case, the
  // label keeps it as in the file name.
  EXPECT_EQ(form.windowTitle(), "Glyph deck&cc=x");
  EXPECT_EQ(Label(form, "lblExeName")->text(), "Glyph Deck&cc=x");
  EXPECT_FALSE(Label(form, "AppIcon")->pixmap().isNull());
  EXPECT_FALSE(Label(form, "ImagIcon")->pixmap().isNull());
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  // This hint switches off the default title bar hints, so the title and the close button have to
  // be asked for one by one.
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowTitleHint)) << "it can be moved";
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(form.windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
}

// The cream ground stays under a dark style, and so does the text that reads on it. (The
// links have a colour of their own.)
TEST_F(InfoFormTest, TheTextStaysReadableOnTheCreamGroundUnderADarkStyle) {
  const TDarkPalette dark;
  TInfoForm form(FShell, nullptr);
  form.show();
  for (const char* name : {"lblExeName", "lblComment"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(TextContrast(*Label(form, name)), 128);
  }
}

TEST_F(InfoFormTest, TheLinksGoToTheShellWithTheSubjectPercentEncoded) {
  TInfoForm form(FShell, nullptr);
  form.show();
  // The expected call carries this address, so the link takes the label's text at the click.
  Label(form, "lblMail")->setText(QStringLiteral("someone@example.net"));
  QTest::mouseClick(Label(form, "lblURL"), Qt::LeftButton);
  QTest::mouseClick(Label(form, "lblMail"), Qt::LeftButton);
  QTest::mouseClick(Label(form, "lblMail"), Qt::RightButton);
  // In the subject & becomes %26 and = becomes %3D; left as it is, the & would end the subject and
  // add a cc field to the mail. The right click adds no third call.
  EXPECT_THAT(
      FShell.Calls,
      ElementsAre(
          "open " GLYPHDECK_TEST_HOME_PAGE,
          "open MailTo:someone@example.net?subject=from%20%5BGlyph%20Deck%26cc%3Dx%5D%20user"));
  EXPECT_TRUE(form.isVisible());
}

// Tab goes from OK to each link; Enter or Space on a link follows it and the dialog stays.
TEST_F(InfoFormTest, TheLinksTakeTheFocusFromTheKeyboardAndEnterFollowsThem) {
  TInfoForm form(FShell, nullptr);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(WaitFor([&form] { return form.focusWidget() != nullptr; }));
  EXPECT_EQ(form.focusWidget()->objectName(), "BitBtn1");
  QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), Label(form, "lblURL"));
  EXPECT_EQ(Label(form, "lblURL")->frameShape(), QFrame::Box) << "the focus shows";
  QTest::keyClick(form.focusWidget(), Qt::Key_Return);
  QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), Label(form, "lblMail"));
  EXPECT_EQ(Label(form, "lblURL")->frameShape(), QFrame::NoFrame);
  QTest::keyClick(form.focusWidget(), Qt::Key_Space);
  EXPECT_EQ(FShell.Calls.size(), 2u);
  EXPECT_EQ(FShell.Calls.front(), "open " GLYPHDECK_TEST_HOME_PAGE);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(InfoFormTest, EscapeAndEnterCloseIt) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    TInfoForm form(FShell, nullptr);
    // exec() blocks in its own event loop, so the key press is queued first and runs once that
    // loop turns.
    QTimer::singleShot(0, &form, [&form, key] { QTest::keyClick(&form, key); });
    EXPECT_EQ(form.exec(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
  }
}

}  // namespace
}  // namespace glyphdeck::test
