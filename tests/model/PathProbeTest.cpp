#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "model/iPathProbe.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck {
namespace {

// The same answers whether a folder is listed (many paths asked in it, very many: listed on a
// thread of its own; listed ahead or not) or each path is looked at, for short names and for names
// longer than a look-up keeps beside its hash. Only regular files count: a FIFO or a device under a
// font's name would block or swamp a reader.
TEST(PathProbe, TellsFilesFromFoldersLinksAndGaps) {
  const std::pair<int, std::string> cases[] = {
      {0, "filler"}, {40, "filler"}, {40, "a-file-name-longer-than-a-slot-holds-"}, {1100, "f"}};
  for (const auto& [fillers, filler] : cases) {
    const std::string dir = test::Isolation().WorkDir() + "/probe" + std::to_string(fillers) +
                            std::to_string(filler.size());
    test::WriteFile(dir + "/file.ttf", "");
    std::filesystem::create_directories(dir + "/folder.ttf");
    std::filesystem::create_symlink("file.ttf", dir + "/link.ttf");
    std::filesystem::create_symlink("gone.ttf", dir + "/dangling.ttf");
    std::filesystem::create_symlink("folder.ttf", dir + "/folderlink.ttf");
    ::mkfifo((dir + "/fifo.ttf").c_str(), 0600);
    std::filesystem::create_symlink("/dev/null", dir + "/device.ttf");
    std::vector<std::string> asked = {
        dir + "/file.ttf",       dir + "/folder.ttf",  dir + "/link.ttf", dir + "/dangling.ttf",
        dir + "/folderlink.ttf", dir + "/missing.ttf", dir + "/..",       dir + "/nofolder/x.ttf",
        dir + "/fifo.ttf",       dir + "/device.ttf"};
    for (int i = 0; i < fillers; ++i) {
      asked.push_back(dir + "/" + filler + std::to_string(i) + ".ttf");
      if (i % 2 == 0)
        test::WriteFile(asked.back(), "");
    }
    const std::vector<std::string_view> paths(asked.begin(), asked.end());
    const std::vector<bool> exists = ExistingFiles(paths);
    for (const std::string& aheadOf : {asked.front(), asked.back(), dir + "/nofolder/x.ttf"}) {
      TFolderListingAhead ahead(aheadOf);
      EXPECT_EQ(ExistingFiles(paths, &ahead), exists) << fillers << filler << " ahead " << aheadOf;
    }
    const std::vector<bool> expected = {true,  false, true,  false, false,
                                        false, false, false, false, false};
    const std::size_t n = expected.size();
    EXPECT_EQ(std::vector<bool>(exists.begin(), exists.begin() + n), expected) << fillers << filler;
    for (int i = 0; i < fillers; ++i)
      EXPECT_EQ(exists[n + i], i % 2 == 0) << asked[n + i];
  }
}

}  // namespace
}  // namespace glyphdeck
