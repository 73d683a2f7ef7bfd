// File URLs of a drop back to the paths' bytes.
#include <gtest/gtest.h>

#include <optional>

#include "platform/desktop/FileUrl.h"
#include "platform/desktop/FileUrlPath.h"

namespace glyphdeck::test {
namespace {

// Scheme and host match in any letter case, and escapes turn into raw bytes: %FF%FE, not valid
// UTF-8, still gives two bytes. An escaped NUL gives no path, since a path ends at its first NUL.
TEST(FileUrlPathTest, LocalFileUrlsGiveTheirPathsBytes) {
  const struct {
    const char* Url;
    std::optional<std::string> Path;
  } cases[] = {
      {"file:///usr/share/a.ttf", "/usr/share/a.ttf"},
      {"FILE://LocalHost/a%20b%25c.ttf", "/a b%c.ttf"},
      {"file:/no/authority", "/no/authority"},
      {"file:///caf%C3%A9/%FF%FE.ttf", "/caf\xC3\xA9/\xFF\xFE.ttf"},
      {"file:///a.ttf#fragment", "/a.ttf"},
      {"file:///a.ttf?query", "/a.ttf"},
      {"http://localhost/a.ttf", std::nullopt},
      {"file://otherhost/a.ttf", std::nullopt},
      {"file:relative.ttf", std::nullopt},
      {"file://", std::nullopt},
      {"file:///a%00b", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileUrlPath(c.Url), c.Path) << c.Url;
}

TEST(FileUrlPathTest, ReversesFileUrl) {
  // Mixes a non-UTF-8 byte, a control character and the URL's own delimiters: an unescaped # or ?
  // would cut the path short on the way back.
  const std::string path = "/tmp/\xFF odd #?%name\x01.ttf";
  EXPECT_EQ(FileUrlPath(FileUrl(path).toEncoded().toStdString()), path);
}

}  // namespace
}  // namespace glyphdeck::test
