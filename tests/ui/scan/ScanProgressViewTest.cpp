// The progress dialog that follows each scan: its labels as the walk goes, and "Abort".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>

#include "gather/iScanQueue.h"
#include "model/iExtensions.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/scan/ScanFile.h"
#include "ui/scan/ScanProgressView.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;

class ScanProgressViewTest : public testing::Test {
 protected:
  ScanProgressViewTest() {
    new TScanProgressView(FQueue, nullptr, QFont());
    QObject::connect(&FQueue, &TScanQueue::Found,
                     [this](const std::vector<std::string>& found) { FFound = found; });
  }

  TScanQueue FQueue{std::string(FontFileExtensions)};
  // Empty until a scan ends. A scan that finds nothing still sets it, to an empty vector, so
  // waiting for a value also works for the empty folder.
  std::optional<std::vector<std::string>> FFound;
};

TEST_F(ScanProgressViewTest, AbortOrEscapeEndsTheWalkKeepingWhatWasFoundAndTheDialogGoes) {
  const std::pair<const char*, std::function<void(TScanFileForm&)>> ways[] = {
      {"Abort",
       [](TScanFileForm& dialog) {
         QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("BtnAbort")),
                           Qt::LeftButton);
       }},
      // The dialog has the keyboard once it shows.
      {"Escape",
       [](TScanFileForm& dialog) {
         // The key goes to whatever window is active, so this waits until that is the dialog.
         ASSERT_TRUE(WaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
         QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
       }},
  };
  for (const auto& [way, dismiss] : ways) {
    SCOPED_TRACE(way);
    // Without this the second round would see the first round's result and stop waiting at once.
    FFound.reset();
    const std::string root = FreshFolder();
    Touch(root + "/a/f.ttf");
    Touch(root + "/b/g.ttf");
    TWalkGate gate(1);  // held before the second folder's file
    FQueue.SetStepHook(gate.Hook());
    // The first list is for files and the second for folders.
    FQueue.Add({{}, {root + "/a", root + "/b"}});
    TScanFileForm* dialog = ShownScanDialog();
    ASSERT_NE(dialog, nullptr);
    auto* count = dialog->findChild<QLabel*>(QStringLiteral("LblCount"));
    // Dismissed only once f.ttf is counted and the walk waits before g.ttf; sooner, the result
    // could still be empty.
    ASSERT_TRUE(WaitFor([&] { return gate.Reached() && count->text() == "1 file(s) are found."; }));
    dismiss(*dialog);
    ASSERT_TRUE(WaitFor([this] { return FFound.has_value(); }));
    EXPECT_EQ(ShownScanDialog(), nullptr);
    EXPECT_THAT(*FFound, ElementsAre(root + "/a/f.ttf"));
    // The queue lives on into the next round but this gate does not, so its hook is taken out
    // first.
    FQueue.SetStepHook({});
  }
}

// The labels as the dialog shows them when the scan ends.
struct TFinalLabels {
  QString Extensions;  // the whole list, which the label's tip gives
  QString Directory, File, Count;
};

// Copies the labels at the moment the dialog hides, as it is no longer shown once the scan has
// ended. A second hide would overwrite the first copy.
class TLabelsAtHide : public QObject {
 public:
  explicit TLabelsAtHide(QWidget& dialog) { dialog.installEventFilter(this); }
  std::optional<TFinalLabels> Labels;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      const auto text = [watched](const char* name) {
        return watched->findChild<QLabel*>(QString::fromLatin1(name))->text();
      };
      Labels = {watched->findChild<QLabel*>(QStringLiteral("LblExtensions"))->toolTip(),
                text("LblDirectory"), text("LblFile"), text("LblCount")};
    }
    // False passes the event on; true would keep it from the dialog.
    return false;
  }
};

TEST_F(ScanProgressViewTest, TheLabelsShowTheLastStepAndKeepTheirTextsUntilAStepSetsThem) {
  const std::string root = FreshFolder();
  Touch(root + "/a.ttf");
  Touch(root + "/b.txt");
  Touch(root + "/tree/sub/c.otf");
  std::filesystem::create_directories(root + "/empty");
  struct TCase {
    TDroppedNames Dropped;
    const char* Directory;  // the end of the label's text
    const char* File;
    const char* Count;
  };
  // Loose files enter no folder, so the directory label keeps its first text; b.txt is shown as
  // the last file looked at, but only a.ttf counts. An empty folder has no step at all and changes
  // no label. In the tree, the walk ends in sub with c.otf.
  const TCase cases[] = {
      {{{root + "/a.ttf", root + "/b.txt"}, {}}, "LblDirectory", "b.txt", "1 file(s) are found."},
      {{{}, {root + "/empty"}}, "LblDirectory", "LblFile", "LblCount"},
      {{{}, {root + "/tree"}}, "/sub", "c.otf", "1 file(s) are found."},
  };
  for (const TCase& c : cases) {
    FFound.reset();
    FQueue.Add(c.Dropped);
    // The filter goes in after Add(), which shows the dialog, and before WaitFor(), during which
    // the scan ends and the dialog hides.
    TLabelsAtHide labels(*ShownScanDialog());
    ASSERT_TRUE(WaitFor([this] { return FFound.has_value(); }));
    ASSERT_TRUE(labels.Labels.has_value());
    EXPECT_EQ(labels.Labels->Extensions, ".FON,.FNT,.TTF,.TTC,.FOT,.OTF,.OTC,.WOFF,.WOFF2,.MMM,.PFA,.PFB,.PFM");
    EXPECT_TRUE(labels.Labels->Directory.endsWith(QString::fromLatin1(c.Directory)))
        << labels.Labels->Directory.toStdString();
    EXPECT_EQ(labels.Labels->File, c.File);
    EXPECT_EQ(labels.Labels->Count, c.Count);
  }
}

}  // namespace
}  // namespace glyphdeck::test
