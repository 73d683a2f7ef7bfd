// A bar drawn with its groove kept looks exactly as the style draws it, wherever the slider
// stands, and follows a change of its look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QScrollBar>

#include "ui/shared/CachedScrollBarGroove.h"

namespace glyphdeck::test {
namespace {

class CachedScrollBarGrooveTest : public ::testing::Test {
 protected:
  CachedScrollBarGrooveTest() {
    CacheScrollBarGroove(FCached);
    for (QScrollBar* bar : {&FCached, &FPlain}) {
      bar->resize(15, 400);
      bar->setRange(0, 960);
      bar->setPageStep(40);
    }
  }

  void ExpectAlike(const char* what) {
    for (const int value : {0, 40, 480, 920, 960}) {
      FCached.setValue(value);
      FPlain.setValue(value);
      EXPECT_EQ(FCached.grab().toImage(), FPlain.grab().toImage()) << what << ", at " << value;
    }
  }

  QScrollBar FCached{Qt::Vertical};
  QScrollBar FPlain{Qt::Vertical};
};

TEST_F(CachedScrollBarGrooveTest, LooksAsTheStyleDrawsItWhereverTheSliderStands) {
  ExpectAlike("enabled");
  for (QScrollBar* bar : {&FCached, &FPlain})
    bar->setEnabled(false);
  ExpectAlike("disabled");
}

TEST_F(CachedScrollBarGrooveTest, FollowsAChangeOfItsSizeAndColours) {
  ExpectAlike("before");
  for (QScrollBar* bar : {&FCached, &FPlain})
    bar->setPalette(QPalette(QColor(50, 50, 60)));
  ExpectAlike("dark");
  for (QScrollBar* bar : {&FCached, &FPlain})
    bar->resize(15, 300);
  ExpectAlike("shorter");
}

}  // namespace
}  // namespace glyphdeck::test
