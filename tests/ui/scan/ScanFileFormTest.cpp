// The progress dialog as it is made: its controls, sizes, captions and window kind.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/scan/ScanFile.h"

namespace glyphdeck::test {
namespace {

TEST(ScanFileFormTest, HasTheControlsAtTheirPlacesWithTheirTexts) {
  TScanFileForm form(QFont(), ".FON,.TTF", [] {});
  form.show();
  EXPECT_EQ(form.windowTitle(), "ScanFileForm");
  EXPECT_EQ(form.size(), QSize(452, 127));
  // Equal limits fix the size, so the user cannot resize the dialog.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.isModal());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowTitleHint)) << "it can be moved";
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(form.windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
  // Centres are whole pixels, so rounding may put them one apart; manhattanLength() adds both
  // axes, which allows one pixel in total.
  EXPECT_LE(
      (form.geometry().center() - form.screen()->availableGeometry().center()).manhattanLength(),
      1);

  struct TControl {
    const char* Name;
    QRect Geometry;  // empty: sized to its text
    const char* Text;
  };
  // The last three labels start with their own names as text, which stay until a scan step
  // replaces them.
  const TControl labels[] = {
      {"Label1", {}, "target extension(s)"},
      {"LblExtensions", {72, 24, 360, 13}, ".FON,.TTF"},
      {"Label2", {56, 40, 91, 13}, "scanning ..."},
      {"LblDirectory", {72, 56, 360, 13}, "LblDirectory"},
      {"LblFile", {72, 72, 360, 13}, "LblFile"},
      {"LblCount", {56, 88, 289, 13}, "LblCount"},
  };
  for (const TControl& control : labels) {
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(control.Name));
    ASSERT_NE(label, nullptr) << control.Name;
    EXPECT_EQ(label->text(), control.Text);
    // Plain text keeps a file name with angle brackets in it from being read as rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << control.Name;
    // A default QRect is null, which here marks Label1: it sits at (56, 8) and takes the size its
    // text asks for.
    EXPECT_EQ(label->geometry(), control.Geometry.isNull() ? QRect(QPoint(56, 8), label->sizeHint())
                                                           : control.Geometry)
        << control.Name;
  }
  const auto* icon = form.findChild<QLabel*>(QStringLiteral("ImgAppIcon"));
  EXPECT_EQ(icon->geometry(), QRect(8, 8, 33, 33));
  EXPECT_FALSE(icon->pixmap().isNull());

  auto* abort = form.findChild<QPushButton*>(QStringLiteral("BtnAbort"));
  EXPECT_EQ(abort->geometry(), QRect(368, 96, 75, 25));
  EXPECT_EQ(abort->text(), "Abort");
  EXPECT_FALSE(abort->icon().isNull());
}

// The list is longer than the label; the tip and the accessible name give all of it.
TEST(ScanFileFormTest, TheLabelShowsWhatFitsOfTheExtensionsAndItsTipAllOfThem) {
  const std::string extensions = ".FON,.FNT,.TTF,.TTC,.OTC,.FOT,.OTF,.MMM,.PFA,.PFB,.PFM,.WOFF,.WOFF2";
  TScanFileForm form(QFont(), extensions, [] {});
  form.show();
  const auto* label = form.findChild<QLabel*>(QStringLiteral("LblExtensions"));
  // Measured in the label's own font, so the text fits without being clipped at the edge; the
  // closing ellipsis, U+2026, shows that it was shortened.
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  EXPECT_EQ(label->toolTip().toStdString(), extensions);
  EXPECT_EQ(label->accessibleName().toStdString(), extensions);
}

// The dialog goes with its scan; each way to dismiss it asks the scan to stop.
TEST(ScanFileFormTest, AbortEscapeAndTheCloseButtonAskTheScanToStop) {
  // Counts the calls, so each way must ask exactly once: 1 after Escape, 2 after close(), 3 after
  // the button.
  int aborts = 0;
  TScanFileForm form(QFont(), "", [&aborts] { ++aborts; });
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(aborts, 1);
  // False means the close event was refused: closing asks for the stop but does not hide the
  // dialog. The callback here only counts, so nothing else takes the dialog away either.
  EXPECT_FALSE(form.close());
  EXPECT_EQ(aborts, 2);
  EXPECT_TRUE(form.isVisible());
  QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BtnAbort")), Qt::LeftButton);
  EXPECT_EQ(aborts, 3);
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace glyphdeck::test
