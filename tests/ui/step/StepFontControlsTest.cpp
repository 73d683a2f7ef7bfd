// The STEP page's waterfall, axes and features, on a real variable font with layout features:
// the controls come from the shown file, change what the sample draws, and start again at
// every step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <algorithm>

#include "tests/support/TestFonts.h"
#include "tests/ui/support/PageTest.h"
#include "ui/shared/SampleEdit.h"
#include "ui/step/Waterfall.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Of fonts-inter-variable (scripts/install-deps.sh): the axis wght, named instances, kern and
// ss01.
const std::string kInter = "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf";

// The rows with ink, in runs: one run per line of text drawn apart from the others.
int InkBands(const QImage& image) {
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    // The scan leaves a row at its first pixel darker than mid grey, so one dark pixel is enough
    // to make it an inked row.
    for (int x = 0; x < image.width() && !ink; ++x)
      ink = qGray(image.pixel(x, y)) < 128;
    // A band is counted only where ink follows a row without ink: rows of blank, ink, ink, blank,
    // ink give 2, and a blank image gives 0.
    bands += ink && !inBand ? 1 : 0;
    inBand = ink;
  }
  return bands;
}

class StepFontControlsTest : public PageTest {
 protected:
  void ShowInter() {
    MakeFonts({{Font("boxes.ttf"), {"Box Face"}}});
    // Inter stands first and the box font second, so one Nxt leads from a face with axes and
    // features to one without them, and Prv leads back.
    Start({{-1, kInter}, {-1, Font("boxes.ttf")}});
    ShowPage(kStepPage);
    // The capitals hold pairs such as AV that kerning moves, and the second line lets a test see
    // that the waterfall leaves it out.
    Sample().SetText(QStringLiteral("AVATAR Hamburgefonstiv\nsecond line"));
    Click("TbFontControls");
  }
  TSampleEdit& Sample() const { return *Find<TSampleEdit>("MemSample"); }
  QImage Drawn() const { return Sample().viewport()->grab().toImage(); }
  // Asks findChild itself, because Find fails the test on null, and null is a proper answer here
  // and in Feature: it means the shown file has no such control.
  QSlider* Axis(const char* tag) const {
    return FForm->findChild<QSlider*>(QStringLiteral("Axis_") + QLatin1String(tag));
  }
  QCheckBox* Feature(const char* tag) const {
    return FForm->findChild<QCheckBox*>(QStringLiteral("Feature_") + QLatin1String(tag));
  }
};

TEST_F(StepFontControlsTest, TheAxesComeFromTheFileAndMoveTheSample) {
  ShowInter();
  QSlider* weight = Axis("wght");
  ASSERT_NE(weight, nullptr);
  EXPECT_EQ(weight->accessibleName(), "Weight (wght)");
  // The slider counts whole hundredths of an axis unit, so wght 400 is 40000 and the range from
  // 100 to 900 is 10000 to 90000.
  EXPECT_EQ(weight->minimum(), 100 * 100);
  EXPECT_EQ(weight->maximum(), 900 * 100);
  EXPECT_EQ(weight->value(), 400 * 100);
  EXPECT_EQ(FForm->findChildren<QSlider*>(QRegularExpression(QStringLiteral("^Axis_"))).size(), 1)
      << "the axes of the file, no others";
  EXPECT_THAT(Sample().SampleFont().Axes, IsEmpty()) << "at the defaults, the face as it is";

  auto* instances = Find<QComboBox>("CmbInstance");
  EXPECT_EQ(instances->currentText(), "Regular") << "the instance at the defaults";

  const QImage regular = Drawn();
  // The slider's 90000 has to reach the sample divided by 100 again, as 900.
  weight->setValue(weight->maximum());
  EXPECT_THAT(Sample().SampleFont().Axes, ElementsAre(render::TAxisValue{"wght", 900}));
  EXPECT_NE(Drawn(), regular);
  EXPECT_EQ(instances->currentIndex(), -1) << "no instance is at the axes' values";

  const auto labels =
      QAccessible::queryAccessibleInterface(instances)->relations(QAccessible::Label);
  ASSERT_FALSE(labels.isEmpty());
  EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Instance") << "for screen readers";
  // End picks the last instance whatever was current, so the keys work from the index of -1 that
  // the slider left behind.
  QTest::keyClick(instances, Qt::Key_End);  // "Black"
  QTest::keyClick(instances, Qt::Key_Up);
  QTest::keyClick(instances, Qt::Key_Up);
  ASSERT_EQ(instances->currentText(), "Bold");
  // The link runs both ways: the slider cleared the instance above, and an instance chosen by keys
  // now moves the slider and the sample.
  EXPECT_EQ(weight->value(), 700 * 100);
  EXPECT_THAT(Sample().SampleFont().Axes, ElementsAre(render::TAxisValue{"wght", 700}));
}

TEST_F(StepFontControlsTest, FeaturesStartAsTheShaperHasThemAndTurnOnAndOff) {
  ShowInter();
  QCheckBox* kern = Feature("kern");
  QCheckBox* stylisticSet = Feature("ss01");
  ASSERT_NE(kern, nullptr);
  ASSERT_NE(stylisticSet, nullptr);
  EXPECT_EQ(kern->text(), "Kerning (kern)");
  // A box starts checked when the shaper applies the feature by itself. The sample's feature list
  // names only what differs from that, so it holds nothing for kern until the box is cleared.
  EXPECT_TRUE(kern->isChecked());
  EXPECT_FALSE(stylisticSet->isChecked());
  EXPECT_EQ(Feature("smcp"), nullptr) << "only the features the file has";

  const QImage kerned = Drawn();
  kern->click();
  EXPECT_THAT(Sample().SampleFont().Features, ElementsAre(render::TFontFeature{"kern", 0}));
  EXPECT_NE(Drawn(), kerned);
  kern->click();
  // Turning the feature on again has to give back the very pixels of the untouched state.
  EXPECT_EQ(Drawn(), kerned);
}

TEST_F(StepFontControlsTest, TheWaterfallShowsTheFirstLineAtNineSizes) {
  ShowInter();
  Click("CbWaterfall");
  EXPECT_FALSE(Sample().isVisible());
  auto* waterfall = Find<TWaterfall>("Waterfall");
  ASSERT_TRUE(waterfall->isVisible());
  const auto tops = waterfall->LineTops();
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
  // Nine bands also show that the second line is left out and that no two sizes touch: both lines
  // at nine sizes would give 18.
  EXPECT_EQ(InkBands(waterfall->grab().toImage()), 9);

  QImage regular = waterfall->grab().toImage();
  Axis("wght")->setValue(Axis("wght")->maximum());
  EXPECT_NE(waterfall->grab().toImage(), regular) << "the axes move the waterfall too";
}

TEST_F(StepFontControlsTest, AStepStartsEverythingAgain) {
  ShowInter();
  // Axis, feature and waterfall are all moved off their defaults first, so anything carried over
  // to the next entry would show.
  Axis("wght")->setValue(Axis("wght")->maximum());
  Feature("kern")->click();
  Click("CbWaterfall");

  Click("SbNext");  // the box font: no axes, no features
  // findChild finds hidden widgets too, so null means that the controls are gone and not just out
  // of sight. A pointer to one must not be kept across a step.
  EXPECT_EQ(Axis("wght"), nullptr);
  EXPECT_EQ(Feature("kern"), nullptr);
  EXPECT_THAT(Sample().SampleFont().Axes, IsEmpty());
  EXPECT_THAT(Sample().SampleFont().Features, IsEmpty());
  EXPECT_FALSE(Find<QAbstractButton>("CbWaterfall")->isChecked());
  EXPECT_TRUE(Sample().isVisible());

  Click("SbPrev");
  ASSERT_NE(Axis("wght"), nullptr);
  // Inter starts at its defaults again: the 90000 set before the steps is not remembered for the
  // entry.
  EXPECT_EQ(Axis("wght")->value(), 400 * 100);
  EXPECT_TRUE(Feature("kern")->isChecked());
  EXPECT_THAT(Sample().SampleFont().Features, IsEmpty());
}

}  // namespace
}  // namespace glyphdeck::test
