// The Info dialog: its contents, the two links through the shell, and how it closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// Builds the Info dialog over a fake shell and an invented executable path, then checks its
// labels, its links and its closing keys. The path must be set before a form is constructed, so
// SetUp does it; it holds for the whole process, so TearDown puts the test's own path back. Its
// space, "&" and "=" test how the name is shown and how it is encoded into a mail link.
class InfoFormTest : public testing::Test {
 protected:
  void SetUp() override { SetAppExePath("/opt/My Fonts/Glyph Deck&cc=x.bin"); }
  void TearDown() override { SetAppExePath(TestExePath()); }

  QLabel* Label(TInfoForm& form, const char* name) {
    return form.findChild<QLabel*>(QString::fromLatin1(name));
  }

  FakeShell FShell;
};

TEST_F(InfoFormTest, ShowsTheTitleAndTheExecutablesNameAndHasNoCloseBox) {
  TInfoForm form(FShell, nullptr);
  // The title loses the folder and the extension and has its second word in lower case; the label
  // keeps the file's own capitals.
  EXPECT_EQ(form.windowTitle(), "Glyph deck&cc=x");
  EXPECT_EQ(Label(form, "lblExeName")->text(), "Glyph Deck&cc=x");
  EXPECT_FALSE(Label(form, "AppIcon")->pixmap().isNull());
  EXPECT_FALSE(Label(form, "ImagIcon")->pixmap().isNull());
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowTitleHint))
      << "a title bar gets the window manager's buttons";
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
  // The address is taken from the label when clicked, so a text set after construction ends up in
  // the link.
  Label(form, "lblMail")->setText(QStringLiteral("someone@example.net"));
  QTest::mouseClick(Label(form, "lblURL"), Qt::LeftButton);
  QTest::mouseClick(Label(form, "lblMail"), Qt::LeftButton);
  // A right click must add no third call to the list below.
  QTest::mouseClick(Label(form, "lblMail"), Qt::RightButton);
  // Unencoded, the "&cc=x" in the name would end the subject and start a copy-to field of the mail
  // link.
  EXPECT_THAT(
      FShell.Calls,
      ElementsAre(
          "open " GLYPHDECK_TEST_HOME_PAGE,
          "open MailTo:someone@example.net?subject=from%20%5BGlyph%20Deck%26cc%3Dx%5D%20user"));
  EXPECT_TRUE(form.isVisible());
}

TEST_F(InfoFormTest, EscapeAndEnterCloseIt) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    TInfoForm form(FShell, nullptr);
    // exec() blocks, so the key press is queued first and arrives once the dialog's own event loop
    // runs.
    QTimer::singleShot(0, &form, [&form, key] { QTest::keyClick(&form, key); });
    EXPECT_EQ(form.exec(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
  }
}

}  // namespace
}  // namespace glyphdeck::test
