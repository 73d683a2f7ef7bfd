// Files and folders dropped on the font list: scanned, added in found order, one drop after
// another, and taken along when the window closes during a scan.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <filesystem>

#include "gather/iScanQueue.h"
#include "model/iListFileFormat.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/MainWindowTest.h"
#include "ui/scan/ScanFile.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What would change or replace the list being filled.
const char* const kListButtons[] = {"BtnDelete", "BtnSortName", "BtnSortStat", "BtnSortMark"};

// Drops reach the list through drag events on its viewport, and the outcome is read back from the
// session. A scan goes on while the window runs, so results are waited for.
class DropTest : public MainWindowTest {
 protected:
  QListView& LB() const { return *Find<QListView>("LB"); }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < FForm->Session().FontFiles().Count(); ++i)
      paths.emplace_back(FForm->Session().FontFiles().Files(i).FileName());
    return paths;
  }

  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : LB().selectionModel()->selectedRows())
      rows.push_back(index.row());
    return rows;
  }

  // Puts all paths into one drop, in the order given. True means only that the list took the drop;
  // nothing need be added yet, so callers wait for the entry count.
  bool DropOnTheList(const std::vector<std::string>& paths) {
    QByteArray lines;
    for (const std::string& path : paths)
      lines += UrlLine(path);
    return Drag(*LB().viewport(), *UriList(lines), Qt::CopyAction | Qt::MoveAction).Dropped;
  }

  // Drops the folder (of one file) and a second one, and holds the scan before the second
  // folder's first step, until its dialog shows what it found.
  void DropALongScan(const std::string& folder) {
    const std::string held = folder + "-held";
    Touch(held + "/held.ttf");
    // The hook has to be in place before the drop, or the walk could be over before it is held.
    FForm->Session().Scans().SetStepHook(FGate.Hook());
    ASSERT_TRUE(
        Drag(*LB().viewport(), *UriList(UrlLine(folder) + UrlLine(held)), Qt::CopyAction).Dropped);
    // Both must have happened: the walk is at the gate, and the label no longer shows its own
    // name, which is its text until a step is reported. The null check comes first because the
    // label is looked up in the dialog.
    ASSERT_TRUE(WaitFor([this] {
      const TScanFileForm* dialog = ShownScanDialog();
      return FGate.Reached() && dialog != nullptr &&
             dialog->findChild<QLabel*>(QStringLiteral("LblCount"))->text() != "LblCount";
    }));
  }

  // One step passes, then the walk waits. With one file in the first folder, that file is found
  // and the second folder's file is held.
  TWalkGate FGate{1};

  // Whether "Clear All" is offered when the Font menu opens.
  bool ClearAllOffered() const {
    auto* menu = Find<QMenu>("MenuFont");
    menu->popup(QPoint(0, 0));
    const bool offered = Find("MenuClearAll")->isEnabled();
    menu->hide();
    return offered;
  }
};

TEST_F(DropTest, DroppedFontsAreAddedInFoundOrderAndTheSelectionStays) {
  const std::string root = FreshFolder();
  // tree/sub/KEEP.TTF has the name of the listed Keep.ttf in another folder and another case; it
  // is expected to be left out, as are the two .txt files.
  for (const char* name : {"listed/Keep.ttf", "listed/other.otf", "z.ttf", "a.fon", "m.otf",
                           "notes.txt", "tree/only.ttf", "tree/readme.txt", "tree/sub/KEEP.TTF"}) {
    Touch(root + "/" + name);
  }
  WriteFile(List("MenuListWhite"),
            ListFileFormat::FormatLine(NoMark, root + "/listed/Keep.ttf") +
                ListFileFormat::FormatLine(NoMark, root + "/listed/other.otf"));
  Start();
  // Row 1 and not row 0, so that a selection reset to the top by the added rows would be noticed.
  LB().selectionModel()->setCurrentIndex(LB().model()->index(1, 0),
                                         QItemSelectionModel::ClearAndSelect);

  // The folder comes first in the drop, the files first in what is found.
  ASSERT_TRUE(DropOnTheList({root + "/tree", root + "/z.ttf", root + "/notes.txt", root + "/a.fon",
                             root + "/m.otf", root + "/gone.ttf"}));
  // Two listed entries and four found: z.ttf, a.fon, m.otf and tree/only.ttf. gone.ttf was never
  // created and adds nothing.
  ASSERT_TRUE(WaitFor([this] { return FForm->Session().FontFiles().Count() == 6; }));
  EXPECT_THAT(Paths(),
              ElementsAre(root + "/listed/Keep.ttf", root + "/listed/other.otf", root + "/z.ttf",
                          root + "/a.fon", root + "/m.otf", root + "/tree/only.ttf"));
  EXPECT_EQ(LB().model()->rowCount(), 6);
  EXPECT_THAT(SelectedRows(), ElementsAre(1));
  EXPECT_EQ(LB().currentIndex().row(), 1);
  EXPECT_THAT(Log(), IsEmpty());
  EXPECT_EQ(ShownScanDialog(), nullptr);
}

TEST_F(DropTest, ADropDuringAScanWaitsItsTurnAndTheListCommandsWaitForBoth) {
  const std::string root = FreshFolder();
  for (const char* name : {"listed/b.ttf", "listed/a.ttf", "tree/first.ttf", "second.ttf"})
    Touch(root + "/" + name);
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(NoMark, root + "/listed/b.ttf") +
                                       ListFileFormat::FormatLine(NoMark, root + "/listed/a.ttf"));
  Start();

  // A failed ASSERT in a helper leaves only the helper; this macro ends the test too, which would
  // make no sense without a held scan.
  ASSERT_NO_FATAL_FAILURE(DropALongScan(root + "/tree"));
  ASSERT_TRUE(DropOnTheList({root + "/second.ttf"}));
  for (const char* button : kListButtons)
    EXPECT_FALSE(Find<QAbstractButton>(button)->isEnabled()) << button;
  for (QAction* item : Find<QMenu>("MenuList")->actions())
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_FALSE(ClearAllOffered());
  EXPECT_TRUE(Find("MenuUninsAll")->isEnabled()) << "what leaves the list as it is stays";

  // Aborting the held scan keeps first.ttf and gives up held.ttf; then the waiting drop is
  // scanned. That makes 2 listed + 1 + 1 = 4.
  ShownScanDialog()->findChild<QAbstractButton*>(QStringLiteral("BtnAbort"))->click();
  ASSERT_TRUE(WaitFor([this] { return FForm->Session().FontFiles().Count() == 4; }));
  EXPECT_THAT(Paths(), ElementsAre(root + "/listed/b.ttf", root + "/listed/a.ttf",
                                   root + "/tree/first.ttf", root + "/second.ttf"));
  EXPECT_EQ(ShownScanDialog(), nullptr);
  for (const char* button : kListButtons)
    EXPECT_TRUE(Find<QAbstractButton>(button)->isEnabled()) << button;
  EXPECT_TRUE(Find("MenuListRed")->isEnabled());
  EXPECT_TRUE(ClearAllOffered());
}

TEST_F(DropTest, ClosingDuringAScanAddsWhatWasFoundThenUninstallsAndSaves) {
  const std::string root = FreshFolder();
  const std::string kept = root + "/kept.ttf", found = root + "/tree/found.ttf";
  MakeFont(kept, {"Drop Kept"});
  Touch(found);
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(NoMark, kept));
  TMainForm& form = Start();
  ASSERT_TRUE(form.Session().FontFiles().Files(0).Install());

  ASSERT_NO_FATAL_FAILURE(DropALongScan(root + "/tree"));
  // No wait stands between close() and the checks below, so ending the scan, adding what it found,
  // uninstalling and saving must all be done before close() returns.
  form.close();
  EXPECT_EQ(ShownScanDialog(), nullptr);
  EXPECT_THAT(Log(), ElementsAre(HasSubstr("INSTALL kept.ttf"), "[  OK  ]UNINSTALL kept.ttf"));
  EXPECT_EQ(ReadFile(List("MenuListWhite")),
            ListFileFormat::FormatLine(NoMark, kept) + ListFileFormat::FormatLine(NoMark, found));
  EXPECT_TRUE(std::filesystem::exists(Ini()));
  // Delivers whatever the ended scan still had queued; a late result would add an entry beyond the
  // two.
  QCoreApplication::processEvents();
  EXPECT_THAT(Paths(), ElementsAre(kept, found)) << "nothing comes after the close";
}

// "Really?" waits in a loop of its own: a drop that arrives meanwhile fills the list, so
// the list is not cleared under it.
TEST_F(DropTest, ADropWhileClearAllAsksKeepsTheList) {
  const std::string root = FreshFolder();
  Touch(root + "/listed/a.ttf");
  Touch(root + "/tree/first.ttf");
  Touch(root + "/held/held.ttf");  // its walk waits at the gate until the box is gone
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(NoMark, root + "/listed/a.ttf"));
  Start();
  FForm->Session().Scans().SetStepHook(FGate.Hook());
  // The trigger() below does not return while the box is open, so the answer has to come from a
  // timer that the box's own loop runs.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
      return;
    // Stopped first, so that a further tick cannot open the folders a second time.
    answer.stop();
    FForm->Session().OpenFiles({root + "/tree", root + "/held"});
    for (QAbstractButton* button : box->buttons()) {
      // The caption must match exactly, & included: with the timer stopped, a box whose button is
      // not found stays open and the test hangs.
      if (button->text() == QStringLiteral("はい(&Y)"))
        button->click();
    }
  });
  answer.start(10);
  Find("MenuClearAll")->trigger();
  // Yes was clicked, yet the listed entry is still there. first.ttf is not counted yet, as its
  // scan is held at the gate.
  EXPECT_EQ(FForm->Session().FontFiles().Count(), 1u);
  FGate.Open();
  ASSERT_TRUE(WaitFor([this] { return FForm->Session().FontFiles().Count() == 3; }));
  EXPECT_THAT(Paths(), ElementsAre(root + "/listed/a.ttf", root + "/tree/first.ttf",
                                   root + "/held/held.ttf"));
}

}  // namespace
}  // namespace glyphdeck::test
