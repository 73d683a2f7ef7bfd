/*
 * Gives each test a new font table, a window over it on request, and a clean settings folder
 * afterwards. Reset frees the window before it deletes the folder.
 */
#include "MainWindowTest.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <filesystem>

namespace glyphdeck::test {

void MainWindowTest::SetUp() {
  FTable = std::make_unique<TSessionFontTable>();
}

void MainWindowTest::Reset() {
  FForm.reset();
  std::error_code ignored;
  // The owner's rights come back first, since a folder without them cannot be emptied. Errors are
  // ignored: the folder may not exist.
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(Folder(), ignored);
}

TMainForm& MainWindowTest::Start(TListFileReader* readAhead) {
  FForm = std::make_unique<TMainForm>(*FTable, FShell, Folder(), readAhead);
  FForm->show();
  return *FForm;
}

std::vector<int> MainWindowTest::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : LB()->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace glyphdeck::test
