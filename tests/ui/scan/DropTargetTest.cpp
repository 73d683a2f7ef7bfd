// The drop target on a list view's viewport, driven with the drag events a file manager's drag
// brings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QMimeData>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/desktop/FileUrl.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/scan/iDragDrop.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shows a list view with an enabled drop target on its viewport and collects what the callback
// gets in FDrops. The drag is sent to the viewport and not to the view, as the viewport is the
// widget under the pointer.
class DropTargetTest : public testing::Test {
 protected:
  DropTargetTest() {
    FView.resize(200, 100);
    FView.show();
    FDropTarget.Enable();
  }

  QWidget& Viewport() { return *FView.viewport(); }

  // The order of the members counts: the drop target is destroyed first, while the viewport it
  // works on and the vector its callback fills still exist.
  QListView FView;
  std::vector<TDroppedNames> FDrops;
  TShellDrop FDropTarget{*FView.viewport(),
                         [this](TDroppedNames dropped) { FDrops.push_back(std::move(dropped)); }};
};

TEST_F(DropTargetTest, LocalNamesArriveByteForByteSortedInDropOrderAndAreTakenAsACopy) {
  const std::string root = FreshFolder();
  // The two leading bytes are not valid UTF-8, and the blank, % and # have to be escaped in a URL.
  // The "%20" is part of the name and must not turn into a blank.
  const std::string odd = root + "/\xFF\xFE odd%20#name.ttf";
  // Each part stays below the 255 bytes Linux allows for a name, while the whole path is longer
  // than 300.
  const std::string longName = root + "/" + std::string(150, 'd') + "/" + std::string(150, 'e');
  for (const std::string& file : {root + "/f1.ttf", root + "/f2.ttf", odd, longName})
    Touch(file);
  for (const std::string& folder : {root + "/d1", root + "/d2"})
    std::filesystem::create_directories(folder);
  const auto data =
      UriList("# a comment\r\n" + UrlLine(root + "/f1.ttf") + UrlLine(root + "/d1") +
              "http://example.org/f.ttf\r\n" + UrlLine(odd) + UrlLine(root + "/gone.ttf") +
              UrlLine(root + "/d2") + UrlLine(root + "/f1.ttf") + UrlLine(longName) +
              "file://localhost" + FileUrl(root + "/f2.ttf").toEncoded().mid(7) + "\n");

  // Shift asks the source for a move, which would have it delete the files.
  const TDragOutcome outcome =
      Drag(Viewport(), *data, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::ShiftModifier);
  EXPECT_TRUE(outcome.Dropped);
  EXPECT_EQ(outcome.Action, Qt::CopyAction);
  EXPECT_THAT(FDrops, IsEmpty());  // the drag is answered before the names are looked at

  ASSERT_TRUE(WaitFor([this] { return !FDrops.empty(); }));
  // The web address and the missing file are left out, f1.ttf stays twice as it was dropped twice,
  // and files and folders each keep their drop order.
  EXPECT_THAT(FDrops[0].Files,
              ElementsAre(root + "/f1.ttf", odd, root + "/f1.ttf", longName, root + "/f2.ttf"));
  EXPECT_THAT(FDrops[0].Folders, ElementsAre(root + "/d1", root + "/d2"));
}

TEST_F(DropTargetTest, OtherDragsAreRefused) {
  const std::string root = FreshFolder();
  Touch(root + "/f.ttf");
  auto text = std::make_unique<QMimeData>();
  text->setText(QString::fromStdString(root + "/f.ttf"));
  const auto web = UriList("http://example.org/f.ttf\r\nfile://host/f.ttf\r\n");
  const auto local = UriList(UrlLine(root + "/f.ttf"));
  const struct {
    const char* Name;
    const QMimeData& Data;
    Qt::DropActions Actions;
    // Empty braces mean that the drag is refused on entering. A list of URLs without a local file
    // may enter, and is refused at the drop; a file URL with another host does not count as local.
    TDragOutcome Expected;
  } cases[] = {
      {"text", *text, Qt::CopyAction, {}},
      {"no local file", *web, Qt::CopyAction, {true, false, Qt::IgnoreAction}},
      {"only a move", *local, Qt::MoveAction, {}},
  };
  for (const auto& c : cases) {
    const TDragOutcome outcome = Drag(Viewport(), c.Data, c.Actions);
    EXPECT_EQ(outcome.Entered, c.Expected.Entered) << c.Name;
    EXPECT_EQ(outcome.Dropped, c.Expected.Dropped) << c.Name;
  }
  const TDragOutcome link = Drag(Viewport(), *local, Qt::LinkAction);
  EXPECT_EQ(link.Action, Qt::LinkAction);
  ASSERT_TRUE(WaitFor([this] { return !FDrops.empty(); }));
  // Lets late deliveries arrive, so that the count of one also covers the drags refused above.
  QApplication::processEvents();
  EXPECT_EQ(FDrops.size(), 1u);
}

TEST_F(DropTargetTest, NothingIsTakenBeforeEnableNorAfterDetaching) {
  const std::string root = FreshFolder();
  Touch(root + "/f.ttf");
  const auto local = UriList(UrlLine(root + "/f.ttf"));
  QWidget widget;
  widget.show();
  {
    TShellDrop drop(widget, [](auto&&...) { FAIL(); });
    // The constructor already switches drops on for the widget, but until Enable the target itself
    // refuses the drag. Its destructor switches them off again.
    EXPECT_TRUE(widget.acceptDrops());
    EXPECT_FALSE(Drag(widget, *local, Qt::CopyAction).Entered);
  }
  EXPECT_FALSE(widget.acceptDrops());
  EXPECT_FALSE(Drag(widget, *local, Qt::CopyAction).Entered);
  // Runs what may still be queued, so that a late callback would reach its FAIL.
  QApplication::processEvents();
}

TEST_F(DropTargetTest, AnExceptionFromTheCallbackIsShownAndLaterDropsAreTaken) {
  const std::string root = FreshFolder();
  Touch(root + "/f.ttf");
  const auto local = UriList(UrlLine(root + "/f.ttf"));
  TBoxAnswerer answerer;
  int calls = 0;
  QWidget widget;
  widget.show();
  TShellDrop drop(widget, [&calls](auto&&...) {
    if (++calls == 1)
      throw std::runtime_error("The drop failed");
  });
  drop.Enable();
  // The drop counts as done although the callback will throw: the callback runs later, from the
  // event loop.
  EXPECT_TRUE(Drag(widget, *local, Qt::CopyAction).Dropped);
  ASSERT_TRUE(WaitFor([&] { return !answerer.Boxes.empty(); }));
  EXPECT_EQ(answerer.Boxes[0].Text, "The drop failed");
  EXPECT_TRUE(Drag(widget, *local, Qt::CopyAction).Dropped);
  // The second call comes after the exception, so the target must have outlived it in working
  // order.
  EXPECT_TRUE(WaitFor([&calls] { return calls == 2; }));
}

}  // namespace
}  // namespace glyphdeck::test
