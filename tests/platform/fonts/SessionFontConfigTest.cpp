// The fontconfig include file names the session font folder as fontconfig reads it back,
// whatever bytes the folder's path holds, or refuses a path that XML cannot hold.
#include "platform/fonts/SessionFontConfig.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

// The font folders that fontconfig finds in the file, or nothing when it cannot parse it.
std::vector<std::string> FontFoldersOfFile(const std::string& path) {
  FcConfig* config = FcConfigCreate();
  std::vector<std::string> folders;
  if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue)) {
    FcStrList* list = FcConfigGetFontDirs(config);
    while (const FcChar8* folder = FcStrListNext(list))
      folders.emplace_back(reinterpret_cast<const char*>(folder));
    FcStrListDone(list);
  }
  FcConfigDestroy(config);
  return folders;
}

TEST(SessionFontConfigTest, NamesAnyFolderThatXmlCanHoldAsFontconfigReadsItBack) {
  for (const std::string name :
       {"plain", "tab\there", "line\nfeed", "carriage\rreturn", " spaces ",
        "&amp; <tags> \"quotes\"", "delete\x7f", "\xe6\x97\xa5\xe6\x9c\xac", "\xf0\x9f\x85\xb0"}) {
    const std::string folder = Isolation().RuntimeDir() + "/" + name + "/fonts";
    SCOPED_TRACE(folder);
    EnsureSessionFontConfig(folder);
    EXPECT_EQ(FontFoldersOfFile(SessionFontConfigPath()), std::vector{folder});
  }
}

// What fontconfig's own list of configuration files says of it.
TEST(SessionFontConfigTest, DescribesItselfToFontconfig) {
  EnsureSessionFontConfig(Isolation().RuntimeDir() + "/described/fonts");
  std::string listed;
  if (FILE* pipe = ::popen("fc-conflist", "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
      listed += line;
    ::pclose(pipe);
  }
  EXPECT_NE(listed.find("+ " + SessionFontConfigPath() +
                        ": Fonts installed by Glyphdeck for the current session\n"),
            std::string::npos)
      << listed;
}

// XML 1.0 has no way to write the other control characters, not even as references, nor
// bytes that are not UTF-8; such a folder is refused and the file is left as it was.
TEST(SessionFontConfigTest, RefusesAFolderThatXmlCannotHold) {
  const std::string good = Isolation().RuntimeDir() + "/good/fonts";
  EnsureSessionFontConfig(good);
  for (const std::string name :
       {"bell\x07", "escape\x1b[31m", "latin1-\xe9", "cut-\xe6\x97", "surrogate-\xed\xa0\x80",
        "overlong-\xc0\xaf", "nonchar-\xef\xbf\xbe"}) {
    const std::string folder = Isolation().RuntimeDir() + "/" + name + "/fonts";
    SCOPED_TRACE(folder);
    try {
      EnsureSessionFontConfig(folder);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "Refusing to use " + folder +
                                  ": a fontconfig file cannot name a folder whose name holds "
                                  "control characters or bytes that are not UTF-8.");
    }
    EXPECT_EQ(FontFoldersOfFile(SessionFontConfigPath()), std::vector{good});
  }
}

}  // namespace
}  // namespace glyphdeck::test
