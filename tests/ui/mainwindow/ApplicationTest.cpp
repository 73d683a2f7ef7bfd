// The application object: an exception that leaves an event handler is shown and the program
// goes on.
#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>

#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {
namespace {

TEST(ApplicationTest, AnExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
  TBoxAnswerer answerer;
  bool after = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("No such file or directory"); });
  QTimer::singleShot(0, [&after] { after = true; });
  ASSERT_TRUE(WaitFor([&] { return after && !answerer.Boxes.empty(); }));
  EXPECT_EQ(answerer.Boxes[0].Caption, "glyphdeck");
  EXPECT_EQ(answerer.Boxes[0].Text, "No such file or directory");
}

}  // namespace
}  // namespace glyphdeck::test
