#include "GatherTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "IsolatedEnvironment.h"
#include "gather/iFileScan.h"
#include "model/iExtensions.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {

std::string FreshFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  std::ranges::replace(name, '/', '_');
  const std::string folder = Isolation().WorkDir() + "/" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void Touch(const std::string& path) {
  WriteFile(path, "");
}

TScanFileForm* ShownScanDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* form = dynamic_cast<TScanFileForm*>(window); form != nullptr && form->isVisible())
      return form;
  }
  return nullptr;
}

std::vector<std::string> RunScan(TDroppedNames dropped) {
  std::optional<std::vector<std::string>> found;
  const auto scan = ScanFiles(FontFileExtensions, std::move(dropped), nullptr, QFont(),
                              [&found](std::vector<std::string> paths, std::exception_ptr error) {
                                if (error)
                                  std::rethrow_exception(error);
                                found = std::move(paths);
                              });
  EXPECT_TRUE(WaitFor([&found] { return found.has_value(); }));
  return found.value_or(std::vector<std::string>{});
}

}  // namespace glyphdeck::test
