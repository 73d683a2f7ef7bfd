// The sample renderer's door with real fonts and fontconfig: every format draws, files it
// cannot open say why, damaged ones never crash, a file draws its own face, missing
// characters come from fallback faces, and a forgotten file is let go.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPainter>
#include <filesystem>
#include <thread>
#include <vector>

#include "RenderTestFonts.h"
#include "platform/fonts/render/SampleRenderer.h"
#include "tests/support/DamagedFonts.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

namespace fs = std::filesystem;
using render::RenderSample;
using render::TFontFileRef;
using render::TSampleFont;
using testing::HasSubstr;

constexpr QRgb kBlack = 0xff000000;

TSampleFont FileFont(const std::string& path, double size = 100, int face = 0) {
  return TSampleFont::OfFile(TFontFileRef::FromPath(path), face, size);
}

struct TFormatCase {
  const char* Name;
  std::string Path;
  int Face;
  QString Text;
  bool Colour;
};

TEST(SampleRendererTest, EveryFormatDrawsItsGlyphs) {
  const std::string collection = Isolation().WorkDir() + "/two.ttc";
  MakeFont(collection, {"Glyph First", "Glyph Second|Bold"});
  const std::vector<TFormatCase> cases = {
      {"TrueType", kNotoSans, 0, QStringLiteral("Ag"), false},
      {"OpenType CFF", FormatFont("cff.otf"), 0, QStringLiteral("AB"), false},
      {"OpenType CFF2", FormatFont("cff2.otf"), 0, QStringLiteral("AB"), false},
      {"collection, first face", collection, 0, QStringLiteral("AB"), false},
      {"collection, second face", collection, 1, QStringLiteral("AB"), false},
      {"WOFF", FormatFont("plain.woff"), 0, QStringLiteral("AB"), false},
      {"WOFF2", FormatFont("plain.woff2"), 0, QStringLiteral("AB"), false},
      {"Type 1 (PFA)", FormatFont("type1.pfa"), 0, QStringLiteral("Ag"), false},
      {"Type 1 (PFB)", FormatFont("type1.pfb"), 0, QStringLiteral("Ag"), false},
      {"Windows bitmap font (.fnt)", FormatFont("box.fnt"), 0, QStringLiteral("AB"), false},
      {"Windows bitmap font (.fon)", FormatFont("box.fon"), 0, QStringLiteral("AB"), false},
      {"COLR layers", FormatFont("colr.ttf"), 0, QStringLiteral("A"), true},
      {"sbix bitmaps", FormatFont("sbix.ttf"), 0, QStringLiteral("A"), true},
      {"CBDT bitmaps", kNotoColorEmoji, 0, QString::fromUtf8("\xF0\x9F\x8D\x8E"), true},
  };
  for (const TFormatCase& format : cases) {
    const render::TRenderedSample sample =
        RenderSample(FileFont(format.Path, 40, format.Face), format.Text, kBlack);
    EXPECT_TRUE(sample.Result.Drawn) << format.Name << ": " << sample.Result.Reason.toStdString();
    EXPECT_GT(sample.Result.Width, 10) << format.Name;
    EXPECT_GT(sample.Result.Ascent, 0) << format.Name;
    const TInk ink = InkOf(sample.Image);
    EXPECT_GT(ink.Pixels, 20) << format.Name;
    if (format.Colour)
      EXPECT_GT(ink.Red + ink.Blue, 20) << format.Name;
    else
      EXPECT_EQ(ink.Red + ink.Blue, 0) << format.Name;
  }
  // The collection's faces are told apart: the second one's boxes are half as wide again.
  EXPECT_DOUBLE_EQ(render::MeasureSample(FileFont(collection, 100, 1), "AB").Width,
                   1.5 * render::MeasureSample(FileFont(collection, 100, 0), "AB").Width);
}

TEST(SampleRendererTest, AFileItCannotDrawDrawsNothingAndSaysWhy) {
  const std::string work = Isolation().WorkDir() + "/unopenable";
  fs::create_directories(work);
  WriteFile(work + "/empty.ttf", "");
  WriteFile(work + "/text.ttf", "not a font at all, only text\n");
  const std::string fifo = work + "/fifo.ttf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    TSampleFont Font;
    const char* Reason;
  } cases[] = {
      {FileFont(work + "/missing.ttf"), "cannot open the file"},
      {FileFont(work + "/empty.ttf"), "not a font file"},
      {FileFont(fifo), "not a font file"},
      {FileFont(work + "/text.ttf"), "FreeType cannot open the face"},
      {FileFont(kNotoSans, 20, 3), "FreeType cannot open the face"},
      {FileFont(kNotoSans, 20, -1), "no face -1"},
      {TSampleFont::OfFile(TFontFileRef::FromDescriptor(9999), 0, 20), "cannot open the file"},
  };
  for (const auto& unopenable : cases) {
    const render::TRenderedSample sample = RenderSample(unopenable.Font, "Ag", kBlack);
    EXPECT_FALSE(sample.Result.Drawn) << unopenable.Reason;
    EXPECT_THAT(sample.Result.Reason.toStdString(), HasSubstr(unopenable.Reason));
    EXPECT_TRUE(sample.Image.isNull());
    EXPECT_EQ(sample.Result.Width, 0);
  }
}

// Truncations spread over the file and copies with a few bytes changed, each drawn by path
// and by descriptor: under the sanitizers any fault shows.
TEST(SampleRendererTest, DamagedFilesNeverCrash) {
  const std::string work = Isolation().WorkDir() + "/damaged";
  MakeFont(work + "/valid.ttc", {"Glyph Damaged", "Glyph Damaged Two|Kana"});
  const std::string font = ReadFile(work + "/valid.ttc");
  const std::vector<std::string> copies = DamagedCopies(font, 60, 100);
  int drawn = 0;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const std::string path = work + "/copy-" + std::to_string(i) + ".ttc";
    WriteFile(path, copies[i]);
    for (int face : {0, 1}) {
      drawn +=
          RenderSample(FileFont(path, 30, face), QString::fromUtf8("Ab あ"), kBlack).Result.Drawn;
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      const TSampleFont byDescriptor =
          TSampleFont::OfFile(TFontFileRef::FromDescriptor(fd), face, 30);
      render::MeasureSample(byDescriptor, "Ab");
      render::ForgetFontFile(byDescriptor.File);
      ::close(fd);
    }
  }
  EXPECT_GT(drawn, 0);
}

// A regular face of the family is a system font; the bold one is drawn from its file, not by
// the family's name.
TEST(SampleRendererTest, ABoldFileDrawsBoldWhenTheSystemHasItsFamily) {
  EXPECT_DOUBLE_EQ(render::MeasureSample(FileFont(SameBoldFile()), "A").Width, 90);
  const TSampleFont family = TSampleFont::OfFamily(QString::fromStdString(kSameFamily), 100);
  const render::TSampleResult regular = render::MeasureSample(family, "A");
  EXPECT_TRUE(regular.Drawn) << regular.Reason.toStdString();
  EXPECT_DOUBLE_EQ(regular.Width, 60);
}

// The generated face has Latin letters only: the kana comes from the Japanese system font.
TEST(SampleRendererTest, ACharacterTheFaceLacksIsDrawnInAFallbackFace) {
  const std::string latin = Isolation().WorkDir() + "/latin.ttf";
  MakeFont(latin, {"Glyph Latin Only"});
  const render::TRenderedSample sample =
      RenderSample(FileFont(latin), QString::fromUtf8("Aあ"), kBlack);
  ASSERT_TRUE(sample.Result.Drawn);
  // A box 60 wide, then IPA Gothic's full-width kana (its missing glyph would be 60 wide).
  EXPECT_NEAR(sample.Result.Width, 160, 0.5);
  const QImage kana = sample.Image.copy(62, 0, sample.Image.width() - 62, sample.Image.height());
  EXPECT_GT(InkOf(kana).Pixels, 100);
  EXPECT_LT(InkOf(kana).Pixels, kana.width() * kana.height() / 2);  // strokes, not a box
}

TEST(SampleRendererTest, FeaturesAndAxisValuesAskedForChangeTheSample) {
  TSampleFont plain = FileFont(kNotoSans);
  TSampleFont smallCaps = plain;
  smallCaps.Features = {{"smcp", 1}};
  EXPECT_LT(render::MeasureSample(smallCaps, "abc").Width,
            render::MeasureSample(plain, "abc").Width - 5);

  TSampleFont thin = FileFont(kInterVariable);
  thin.Axes = {{"wght", 100}};
  TSampleFont black = thin;
  black.Axes = {{"wght", 900}};
  const render::TRenderedSample light = RenderSample(thin, "Weight", kBlack);
  const render::TRenderedSample heavy = RenderSample(black, "Weight", kBlack);
  EXPECT_GT(heavy.Result.Width, light.Result.Width + 10);
  EXPECT_GT(InkOf(heavy.Image).Pixels, 2 * InkOf(light.Image).Pixels);
}

// DejaVu Sans, earlier in the sort, has the emoji in black and white; Noto Color Emoji in
// colour.
TEST(SampleRendererTest, AnEmojiTheFaceLacksIsDrawnInAColourFont) {
  const std::string latin = Isolation().WorkDir() + "/latin-emoji.ttf";
  MakeFont(latin, {"Glyph Latin Emoji"});
  const render::TRenderedSample sample =
      RenderSample(FileFont(latin, 40), QString::fromUtf8("A\xF0\x9F\x98\x80"), kBlack);
  ASSERT_TRUE(sample.Result.Drawn);
  EXPECT_GT(InkOf(sample.Image).Coloured, 200);
}

int DescriptorsOf(const std::string& path) {
  struct stat wanted {};
  ::stat(path.c_str(), &wanted);
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    struct stat status {};
    if (::stat(entry.path().c_str(), &status) == 0 && status.st_ino == wanted.st_ino &&
        status.st_dev == wanted.st_dev) {
      ++count;
    }
  }
  return count;
}

TEST(SampleRendererTest, AForgottenFileIsLetGoAndOpenedAgainWhenNextDrawn) {
  const std::string path = Isolation().WorkDir() + "/forgotten.ttf";
  MakeFont(path, {"Glyph Forgotten"});
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const TSampleFont font = TSampleFont::OfFile(TFontFileRef::FromDescriptor(fd), 0, 100);
  EXPECT_EQ(render::MeasureSample(font, "AB").Width, 120);
  EXPECT_EQ(DescriptorsOf(path), 2);  // the caller's and the renderer's
  render::ForgetFontFile(font.File);
  EXPECT_EQ(DescriptorsOf(path), 1);
  EXPECT_EQ(render::MeasureSample(font, "AB").Width, 120);
  EXPECT_EQ(DescriptorsOf(path), 2);
  // Opened through a link to it besides, as fontconfig finds a session's font: that goes too.
  const std::string link = path + ".link.ttf";
  fs::create_symlink(path, link);
  EXPECT_TRUE(render::MeasureSample(FileFont(link), "AB").Drawn);
  EXPECT_EQ(DescriptorsOf(path), 3);
  render::ForgetFontFile(font.File);
  EXPECT_EQ(DescriptorsOf(path), 1);
  ::close(fd);
  EXPECT_EQ(DescriptorsOf(path), 0);
  // Another file under the same descriptor number is drawn as itself.
  MakeFont(path + ".bold", {"Glyph Forgotten|Bold"});
  const int other = ::open((path + ".bold").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::dup2(other, fd), fd);
  EXPECT_EQ(render::MeasureSample(font, "AB").Width, 180);
  render::ForgetFontFile(font.File);
  ::close(fd);
  ::close(other);
  EXPECT_FALSE(render::MeasureSample(font, "AB").Drawn);
}

TEST(SampleRendererTest, SeveralFilesAreForgottenInOnePass) {
  std::vector<std::string> paths;
  std::vector<TFontFileRef> files;
  for (const char* name : {"first", "second", "third"}) {
    paths.push_back(Isolation().WorkDir() + "/forgotten-" + name + ".ttf");
    MakeFont(paths.back(), {std::string("Glyph Forgotten ") + name});
    files.push_back(
        TFontFileRef::FromDescriptor(::open(paths.back().c_str(), O_RDONLY | O_CLOEXEC)));
    EXPECT_TRUE(render::MeasureSample(TSampleFont::OfFile(files.back(), 0, 20), "AB").Drawn);
    EXPECT_EQ(DescriptorsOf(paths.back()), 2);
  }
  render::ForgetFontFiles({files[0], files[2]});
  EXPECT_EQ(DescriptorsOf(paths[0]), 1);
  EXPECT_EQ(DescriptorsOf(paths[1]), 2) << "a file not named is kept";
  EXPECT_EQ(DescriptorsOf(paths[2]), 1);
  render::ForgetFontFiles({files[1]});
  for (const TFontFileRef& file : files)
    ::close(file.Descriptor);
}

TEST(SampleRendererTest, DrawingOntoAPainterPutsTheBaselineTheAscentBelowTheTopLeft) {
  QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  const render::TSampleResult drawn =
      render::DrawSample(painter, QPointF(10, 5), FileFont(SameBoldFile(), 50), "A");
  painter.end();
  ASSERT_TRUE(drawn.Drawn);
  EXPECT_DOUBLE_EQ(drawn.Ascent, 40);
  EXPECT_DOUBLE_EQ(drawn.Descent, 10);
  // The box stands on the baseline (y 45), 35 pixels high, from x 10 + 2.5.
  EXPECT_EQ(image.pixel(20, 44), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(20, 46), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(20, 11), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(20, 9), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(11, 30), qRgb(255, 255, 255));
}

// At this size each glyph's image is larger than a face keeps: a line drops the face's earlier
// images while it takes the later ones, and still draws them all.
TEST(SampleRendererTest, ALineOfGlyphsLargerThanTheGlyphCacheDrawsWhole) {
  const render::TRenderedSample sample = RenderSample(FileFont(kNotoSans, 900), "WMHN", kBlack);
  ASSERT_TRUE(sample.Result.Drawn);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int width = sample.Image.width() / 4;
    EXPECT_GT(InkOf(sample.Image.copy(quarter * width, 0, width, sample.Image.height())).Pixels,
              10000)
        << quarter;
  }
}

// Pixels where the channels differ: the fringes of glyphs rendered for subpixels.
int ColouredPixels(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      coloured += qRed(image.pixel(x, y)) != qBlue(image.pixel(x, y));
  return coloured;
}

int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

QImage DrawnOnto(QImage::Format format, const std::string& file) {
  QImage image(60, 40, format);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  render::DrawSample(painter, QPointF(3.3, 2), FileFont(file, 30), "AB");
  return image;
}

// The test's configuration asks for the subpixels of an RGB screen for one family: its glyphs
// have coloured fringes on opaque pixels, and are grey where the target is transparent (as
// Qt draws them there) or the configuration asks for nothing.
TEST(SampleRendererTest, SubpixelsAreRenderedAsFontconfigAsksOntoOpaquePixels) {
  EXPECT_GT(ColouredPixels(DrawnOnto(QImage::Format_RGB32, SubpixelFile())), 20);
  EXPECT_EQ(ColouredPixels(DrawnOnto(QImage::Format_ARGB32_Premultiplied, SubpixelFile())), 0);
  EXPECT_EQ(ColouredPixels(DrawnOnto(QImage::Format_RGB32, SameBoldFile())), 0);
  // The same glyphs either way, the fringes aside.
  EXPECT_NEAR(DarkPixels(DrawnOnto(QImage::Format_RGB32, SubpixelFile())),
              DarkPixels(DrawnOnto(QImage::Format_ARGB32_Premultiplied, SubpixelFile())), 40);
}

// A high-density device gets the face at its own pixels: the same pixels as the sample drawn
// at twice the size on a plain device, not an image scaled up; the metrics stay the painter's.
TEST(SampleRendererTest, ADenseDeviceGetsTheFaceAtItsOwnPixels) {
  const auto drawn = [](int size, double ratio) {
    QImage image(static_cast<int>(160 * ratio), static_cast<int>(60 * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    const render::TSampleResult result =
        render::DrawSample(painter, QPointF(10, 10) / ratio, FileFont(kDejaVuSans, size), "Ag");
    return std::pair{image, result};
  };
  const auto [dense, denseResult] = drawn(20, 2);
  const auto [plain, plainResult] = drawn(40, 1);
  ASSERT_TRUE(denseResult.Drawn);
  EXPECT_NEAR(denseResult.Width * 2, plainResult.Width, 1);
  EXPECT_NEAR(denseResult.Ascent * 2, plainResult.Ascent, 1);
  int differing = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      differing += qGray(dense.pixel(x, y)) / 64 != qGray(plain.pixel(x, y)) / 64;
  EXPECT_LT(differing, 40) << "of " << DarkPixels(plain) << " dark pixels";
}

TEST(SampleRendererTest, WorkerThreadsMeasureAsTheGuiThreadDoes) {
  const std::vector<QString> texts = {QStringLiteral("Ag"), QString::fromUtf8("日本語"),
                                      QString::fromUtf8("مرحبا"), QStringLiteral("fi fl")};
  std::vector<double> expected;
  for (const QString& text : texts)
    expected.push_back(render::MeasureSample(FileFont(kNotoSans, 17), text).Width);
  std::vector<std::vector<double>> measured(4);
  {
    std::vector<std::jthread> workers;
    for (auto& widths : measured) {
      workers.emplace_back([&texts, &widths] {
        for (int round = 0; round < 20; ++round)
          for (const QString& text : texts)
            widths.push_back(render::RenderSample(FileFont(kNotoSans, 17 + round % 3), text, kBlack)
                                 .Result.Width);
      });
    }
  }
  for (const auto& widths : measured)
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(widths[i], expected[i]);
}

}  // namespace
}  // namespace glyphdeck::test
