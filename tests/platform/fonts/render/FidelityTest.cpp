// The renderer shapes as HarfBuzz's own tools do: for Latin, Japanese, Arabic and Devanagari
// samples in real fonts, the glyphs and their positions equal hb-shape's for the same font,
// size and text within a pixel, and the drawn ink lies where hb-view draws it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "RenderTestFonts.h"
#include "platform/fonts/render/FreeTypeLibrary.h"
#include "platform/fonts/render/Lines.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

// Runs the hb-shape and hb-view programs on the same font, text and pixel size as the renderer and
// compares the results. HarfBuzzGlyphs and RendererGlyphs each reduce their side to a list of
// TPlacedGlyph in pixels, and InkColumns reduces each image to its inked extent. The commands go
// through the shell and find the tools on its PATH. They share one text file, rewritten before
// each command, so the steps must run one after another.
constexpr int kPixelSize = 48;

// X is the pen position plus the glyph's own offset, counted from the start of the line; Y is the
// offset alone. Both are in pixels.
struct TPlacedGlyph {
  unsigned Glyph = 0;
  double X = 0;
  double Y = 0;
};

// Collects what the command prints. If the pipe cannot be opened or nothing is printed, the result
// is empty, which the caller notices as missing glyphs.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr)
    return output;
  char buffer[4096];
  // Appends exactly the n bytes read, as a read may fill only part of the buffer; zero ends the
  // loop.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// Passing the text in a file keeps the quotes and ampersand of the Latin sample away from the
// shell.
std::string TextFile(const QString& text) {
  const std::string path = Isolation().WorkDir() + "/fidelity.txt";
  WriteFile(path, text.toStdString());
  return path;
}

// hb-shape's glyphs at 64 times the size, so that its whole units are 1/64 pixel and nothing
// is rounded to whole pixels.
std::vector<TPlacedGlyph> HarfBuzzGlyphs(const std::string& font, const QString& text) {
  // Without glyph names, "g" is the glyph's number, which toInt can read. The size asked for is 48
  // * 64 = 3072.
  const std::string json = Output("hb-shape --no-glyph-names --output-format=json --font-size=" +
                                  std::to_string(kPixelSize * 64) + " --text-file='" +
                                  TextFile(text) + "' '" + font + "'");
  std::vector<TPlacedGlyph> glyphs;
  double pen = 0;
  for (const QJsonValue& value : QJsonDocument::fromJson(QByteArray::fromStdString(json)).array()) {
    const QJsonObject glyph = value.toObject();
    // The offset dx shifts this glyph only, while the advance ax moves the pen for those after it.
    // After an advance of 1920, a glyph with dx 64 lies at (1920 + 64) / 64 = 31 pixels.
    glyphs.push_back({static_cast<unsigned>(glyph["g"].toInt()),
                      (pen + glyph["dx"].toDouble()) / 64, glyph["dy"].toDouble() / 64});
    pen += glyph["ax"].toDouble();
  }
  return glyphs;
}

std::vector<TPlacedGlyph> RendererGlyphs(const std::string& font, const QString& text) {
  // Held until the glyphs have been copied out of the shaped line, not just while shaping.
  const std::lock_guard lock(render::RendererLock());
  const render::TDrawnLine line = render::LineFor(
      render::TSampleFont::OfFile(render::TFontFileRef::FromPath(font), 0, kPixelSize), text);
  std::vector<TPlacedGlyph> glyphs;
  if (!line.Shaped)
    return glyphs;
  for (const render::TGlyphRun& run : line.Shaped->Runs) {
    // Glyph numbers mean something only within one font, so a run from another face could not be
    // compared with hb-shape's.
    EXPECT_EQ(run.Face, line.Face) << "no fallback face";
    // Glyph positions count from their run, so the run's X is added to make them count from the
    // line's start.
    for (const render::TShapedGlyph& glyph : run.Glyphs)
      glyphs.push_back({glyph.Glyph, run.X + glyph.X, glyph.Y});
  }
  return glyphs;
}

// The columns from the first to the last with ink.
std::pair<int, int> InkColumns(const QImage& image) {
  // Both stay -1 when the image has no ink.
  int first = -1;
  int last = -1;
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  for (int x = 0; x < pixels.width(); ++x) {
    for (int y = 0; y < pixels.height(); ++y) {
      // Both limits mean roughly more than half covered: at 60 percent, black on white has grey
      // 102, and black on transparent has alpha 153. White paper fails the grey test and a
      // transparent pixel the alpha test.
      const QRgb pixel = pixels.pixel(x, y);
      // Dark ink on hb-view's white, or opaque ink on the renderer's transparent image.
      if (qAlpha(pixel) > 128 && qGray(pixel) < 128) {
        if (first < 0)
          first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

struct TSample {
  const char* Name;
  std::string Font;
  QString Text;
};

TEST(FidelityTest, GlyphsAndPositionsAreHarfBuzzsOwn) {
  const TSample samples[] = {
      {"Latin", kNotoSans, QStringLiteral("Waffles, fjords & AVATAR: \"Typography\" 0123")},
      {"Japanese", kIpaGothic, QString::fromUtf8("日本語のサンプル、カタカナとかな。")},
      {"Arabic", kNotoSansArabic, QString::fromUtf8("مرحبا بالعالم، هذا نص عربي")},
      {"Devanagari", kNotoSansDevanagari, QString::fromUtf8("नमस्ते दुनिया, हिन्दी पाठ")},
  };
  for (const TSample& sample : samples) {
    const std::vector<TPlacedGlyph> expected = HarfBuzzGlyphs(sample.Font, sample.Text);
    const std::vector<TPlacedGlyph> drawn = RendererGlyphs(sample.Font, sample.Text);
    // Two empty lists would otherwise agree. The size check after it must stop the test too, since
    // the loop indexes both lists.
    ASSERT_FALSE(expected.empty()) << sample.Name << ": hb-shape gave nothing";
    ASSERT_EQ(drawn.size(), expected.size()) << sample.Name;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].Glyph, expected[i].Glyph) << sample.Name << " glyph " << i;
      EXPECT_NEAR(drawn[i].X, expected[i].X, 1.0) << sample.Name << " glyph " << i;
      EXPECT_NEAR(drawn[i].Y, expected[i].Y, 1.0) << sample.Name << " glyph " << i;
    }

    const std::string png = Isolation().WorkDir() + "/fidelity.png";
    // With no margin, the image's columns and width can be compared directly with the renderer's.
    Output("hb-view --margin=0 --font-size=" + std::to_string(kPixelSize) +
           " --background=#FFFFFF --foreground=#000000 --output-format=png --output-file='" + png +
           "' --text-file='" + TextFile(sample.Text) + "' '" + sample.Font + "'");
    const QImage reference(QString::fromStdString(png));
    ASSERT_FALSE(reference.isNull()) << sample.Name << ": hb-view drew nothing";
    // The colour is opaque black, because InkColumns counts only dark, opaque pixels as ink.
    const render::TRenderedSample rendered = render::RenderSample(
        render::TSampleFont::OfFile(render::TFontFileRef::FromPath(sample.Font), 0, kPixelSize),
        sample.Text, 0xff000000);
    const auto [referenceFirst, referenceLast] = InkColumns(reference);
    const auto [first, last] = InkColumns(rendered.Image);
    EXPECT_NEAR(first, referenceFirst, 1) << sample.Name;
    EXPECT_NEAR(last, referenceLast, 1) << sample.Name;
    EXPECT_NEAR(rendered.Image.width(), reference.width(), 1) << sample.Name;
  }
}

}  // namespace
}  // namespace glyphdeck::test
