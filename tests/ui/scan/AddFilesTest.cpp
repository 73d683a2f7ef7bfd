// File > "Add Files..." and "Add Folder...": what the desktop's file dialog chooses is added as
// a drop of the same names would be.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/MainWindowTest.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AddFilesTest : public MainWindowTest {
 protected:
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < FForm->Session().FontFiles().Count(); ++i)
      paths.emplace_back(FForm->Session().FontFiles().Files(i).FileName());
    return paths;
  }

  // Clicks the File menu's item and waits for its dialog to show.
  QFileDialog* OpenDialog(const char* item, const char* dialogName) {
    Find(item)->trigger();
    QFileDialog* dialog = nullptr;
    WaitFor([&] {
      dialog = FForm->findChild<QFileDialog*>(QString::fromLatin1(dialogName));
      return dialog != nullptr && dialog->isVisible();
    });
    return dialog;
  }

  // Types the names into the dialog's name field and presses Enter, as a user would.
  static void Choose(QFileDialog& dialog, const std::string& folder, const QString& names) {
    dialog.setDirectory(QString::fromStdString(folder));
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(names);
    QTest::keyClick(edit, Qt::Key_Return);
  }
};

TEST_F(AddFilesTest, ChosenFilesAreAddedInTheirOrderAndTheFilterTakesBothCases) {
  const std::string root = FreshFolder();
  for (const char* name : {"b.ttf", "A.OTF", "skip.txt"})
    Touch(root + "/" + name);
  Start();

  QFileDialog* dialog = OpenDialog("MenuAddFiles", "AddFilesDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
  EXPECT_THAT(dialog->nameFilters().front().toStdString(),
              testing::AllOf(HasSubstr("*.ttf"), HasSubstr("*.TTF"), HasSubstr("*.woff2")));
  Choose(*dialog, root, "\"b.ttf\" \"A.OTF\"");

  ASSERT_TRUE(WaitFor([this] { return FForm->Session().FontFiles().Count() == 2; }));
  EXPECT_THAT(Paths(), ElementsAre(root + "/b.ttf", root + "/A.OTF"));
}

TEST_F(AddFilesTest, AChosenFolderIsSearchedWithItsSubfolders) {
  const std::string root = FreshFolder();
  for (const char* name : {"tree/top.ttf", "tree/sub/deep.pfb", "tree/notes.txt"})
    Touch(root + "/" + name);
  Start();

  QFileDialog* dialog = OpenDialog("MenuAddFolder", "AddFolderDialog");
  ASSERT_NE(dialog, nullptr);
  Choose(*dialog, root, "tree");

  ASSERT_TRUE(WaitFor([this] { return FForm->Session().FontFiles().Count() == 2; }));
  EXPECT_THAT(Paths(),
              testing::UnorderedElementsAre(root + "/tree/top.ttf", root + "/tree/sub/deep.pfb"));
}

}  // namespace
}  // namespace glyphdeck::test
