// The installed desktop file claims exactly the MIME types of the files the list takes, as
// the system's shared MIME database names them.
#include <gio/gio.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/iExtensions.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck {
namespace {

// Each extension the list takes, the type claimed for its files, and whether the database
// gives a file of that name and start this type. Debian 12's names any .otc an OpenDocument
// chart template; the Windows bitmap and metric files have no type.
const struct {
  std::string Extension;
  std::string Type;
  std::string Start;
  bool NamedSo;
} kTypes[] = {
    {".ttf", "font/ttf", std::string("\0\1\0\0\0\x10", 6), true},
    {".ttc", "font/collection", "ttcf", true},
    {".otf", "font/otf", "OTTO", true},  // by name also an OpenDocument formula template
    {".otc", "font/collection", "ttcf", false},
    {".woff", "font/woff", "wOFF", true},
    {".woff2", "font/woff2", "wOF2", true},
    {".pfa", "application/x-font-type1", "%!PS-AdobeFont-1.0: Sample 001.000\n", true},
    {".pfb", "application/x-font-type1", "\x80\x01\x10\x00\x00\x00%!PS-AdobeFont-1.0", true},
    {".fon", "", "", false},
    {".fnt", "", "", false},
    {".fot", "", "", false},
    {".mmm", "", "", false},
    {".pfm", "", "", false},
};

std::set<std::string> Split(const std::string& text, char separator) {
  std::set<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty())
      parts.insert(part);
  }
  return parts;
}

// What `file` names a TrueType or OpenType file, so what a generic xdg-open asks a program for;
// not in the database.
const std::string kFileCommandType = "font/sfnt";

std::set<std::string> ClaimedTypes() {
  std::ifstream file(GLYPHDECK_TEST_DESKTOP_FILE);
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("MimeType=", 0) == 0)
      return Split(line.substr(9), ';');
  }
  return {};
}

TEST(DesktopFileTest, ClaimsTheTypesOfTheFilesTheListTakes) {
  std::set<std::string> tabled;
  std::set<std::string> types;
  for (const auto& row : kTypes) {
    tabled.insert(row.Extension);
    if (!row.Type.empty())
      types.insert(row.Type);
  }
  types.insert(kFileCommandType);
  EXPECT_EQ(tabled, Split(std::string(FontFileExtensions), ','));
  EXPECT_EQ(ClaimedTypes(), types);
}

TEST(DesktopFileTest, ClaimsTheTypeTheFileCommandGivesAFont) {
  const std::string font = test::Isolation().WorkDir() + "/a.ttf";
  test::MakeFont(font, {"Sample"});
  FILE* output = ::popen(("file --brief --mime-type '" + font + "'").c_str(), "r");
  ASSERT_NE(output, nullptr);
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, output) != nullptr;
  ::pclose(output);
  ASSERT_TRUE(read);
  const std::string type = std::string(line).substr(0, std::strcspn(line, "\n"));
  EXPECT_EQ(type, kFileCommandType);
  EXPECT_EQ(ClaimedTypes().count(type), 1u);
}

TEST(DesktopFileTest, TheDatabaseKnowsEachClaimedType) {
  ::setenv("XDG_DATA_DIRS", "/usr/share", 1);  // the system's database, read only
  GList* registered = g_content_types_get_registered();
  std::set<std::string> known;
  for (GList* item = registered; item != nullptr; item = item->next)
    known.insert(static_cast<const char*>(item->data));
  g_list_free_full(registered, g_free);
  for (const auto& row : kTypes) {
    SCOPED_TRACE(row.Extension);
    if (!row.Type.empty()) {
      EXPECT_EQ(known.count(row.Type), 1u);
    }
    gchar* type = g_content_type_guess(("a" + row.Extension).c_str(),
                                       reinterpret_cast<const guchar*>(row.Start.data()),
                                       row.Start.size(), nullptr);
    EXPECT_EQ(row.NamedSo, !row.Type.empty() && g_content_type_is_a(type, row.Type.c_str()))
        << type;
    g_free(type);
  }
}

}  // namespace
}  // namespace glyphdeck
