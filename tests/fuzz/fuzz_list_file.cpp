// Any bytes as a list file: loading never crashes, and what loads saves and loads back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/iFontList.h"
#include "tests/support/NullPlatform.h"

namespace {

using namespace glyphdeck;

std::string gDir;

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/glyphdeck-fuzz-XXXXXX";
  // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
  gDir = ::mkdtemp(pattern);
  for (const char* name : {"a.ttf", "B.TTF", "c.otf", "d.fon", "x.tt", "e\tf.pfb"})
    Write(gDir + "/" + name, "");
  // A folder with a font file's name, so that a list can also name something that exists and is no
  // file.
  std::filesystem::create_directories(gDir + "/sub.ttf");
  std::atexit([] { std::filesystem::remove_all(gDir); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::NullFontTable fonts;
  test::NullShell shell;
  std::string input(reinterpret_cast<const char*>(data), size);
  // Let paths reach the files that exist: each TAB is followed by the fixture folder.
  std::string anchored;
  for (char c : input) {
    anchored += c;
    // With the folder /tmp/d, "-1\ta.ttf" becomes "-1\t/tmp/d/a.ttf".
    if (c == '\t')
      anchored += gDir + "/";
  }
  const std::string listFile = gDir + "/list.dat", copyFile = gDir + "/copy.dat";
  TFontFileList list(fonts, shell);
  Write(listFile, input);
  // The raw bytes are loaded first, then the anchored ones into the same list, so the second load
  // also runs on whatever the first one left there.
  list.LoadFromFile(listFile);
  Write(listFile, anchored);
  list.LoadFromFile(listFile);

  if (!list.SaveToFile(copyFile))
    std::abort();
  TFontFileList again(fonts, shell);
  again.LoadFromFile(copyFile);
  if (again.Count() != list.Count())
    std::abort();
  // The counts are equal here, so i is valid in both lists. Besides matching its copy, each mark
  // has to lie in -1 to 7, whatever number the input held.
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (again.Files(i).FileName() != list.Files(i).FileName() ||
        again.Files(i).Mark() != list.Files(i).Mark() || list.Files(i).Mark() < -1 ||
        list.Files(i).Mark() > 7) {
      std::abort();
    }
  }
  return 0;
}
