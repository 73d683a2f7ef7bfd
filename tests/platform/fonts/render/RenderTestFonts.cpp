/*
 * Prepares the fonts that the renderer's tests draw and counts the coloured pixels in what comes
 * out. A global GoogleTest environment fills the isolated font, configuration and work folders
 * before the first test runs. The path functions serve both this setup and the tests, so what is
 * written here is found there under the same name.
 */
#include "RenderTestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

namespace fs = std::filesystem;

// Set up once per test process, before fontconfig first reads its configuration.
class RenderFontEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    for (const std::string& font :
         {kNotoSans, kNotoSansArabic, kIpaGothic, kDejaVuSans, kNotoColorEmoji})
      fs::create_symlink(font, Isolation().FontDir() + "/" + fs::path(font).filename().string());
    MakeFonts({{Isolation().FontDir() + "/same.ttf", {kSameFamily}},
               {SameBoldFile(), {kSameFamily + "|Bold"}},
               {SubpixelFile(), {kSubpixelFamily}}});
    WriteFile(Isolation().ConfigHome() + "/fontconfig/conf.d/50-subpixel.conf",
              "<?xml version=\"1.0\"?>\n"
              "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
              "<fontconfig><match target=\"font\">"
              "<test name=\"family\"><string>" +
                  kSubpixelFamily +
                  "</string></test>"
                  "<edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit>"
                  "<edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>"
                  "</match></fontconfig>\n");
    // An empty name gives the folder itself, which the script gets as its first argument.
    fs::create_directories(FormatFont(""));
    const std::string command = "/usr/bin/python3 " GLYPHDECK_MAKE_FORMAT_FONTS " '" +
                                FormatFont("") + "' '" + kUrwType1 + "'";
    // A fatal failure in a global environment's setup makes GoogleTest skip the tests.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
};

// Registered during static initialisation, ahead of RUN_ALL_TESTS; GoogleTest owns the object and
// deletes it.
[[maybe_unused]] testing::Environment* const gRenderFontEnvironment =
    testing::AddGlobalTestEnvironment(new RenderFontEnvironment);

}  // namespace

std::string FormatFont(const std::string& name) {
  return Isolation().WorkDir() + "/formats/" + name;
}

std::string SameBoldFile() {
  return Isolation().WorkDir() + "/same-bold.ttf";
}

std::string SubpixelFile() {
  return Isolation().WorkDir() + "/subpixel.ttf";
}

// Opaque white counts as ink too, so the background has to be transparent. A null image gives
// zeros.
TInk InkOf(const QImage& image) {
  TInk ink;
  // Without premultiplication the thresholds below compare true colours, not ones darkened by
  // alpha.
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const QRgb pixel = pixels.pixel(x, y);
      if (qAlpha(pixel) < 64)
        continue;
      ++ink.Pixels;
      if (qRed(pixel) > qGreen(pixel) + 64 && qRed(pixel) > qBlue(pixel) + 64)
        ++ink.Red;
      if (qBlue(pixel) > qGreen(pixel) + 64 && qBlue(pixel) > qRed(pixel) + 64)
        ++ink.Blue;
      const int most = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      const int least = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      // Independent of the two counts above: yellow (255, 255, 0) is only Coloured, while (170,
      // 100, 100) is only Red, its spread being 70.
      if (most - least > 96)
        ++ink.Coloured;
    }
  }
  return ink;
}

}  // namespace glyphdeck::test
