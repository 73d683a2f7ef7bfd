/*
 * Draws a font file's sample text as one or two centred lines on a square image. DrawThumbnail
 * reads the file's facts, lets ThumbnailText choose the texts, has FittedLine render each one and
 * stacks the results. A file that cannot be read, or a line that cannot be drawn, ends the work
 * with a null image and a reason.
 */
#include "Thumbnail.h"

#include <QPainter>
#include <algorithm>

#include "ThumbnailText.h"
#include "platform/fonts/FontFileFacts.h"
#include "platform/fonts/render/FaceGlyphs.h"
#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {

namespace {

constexpr QRgb kInk = 0xff202020;
constexpr QRgb kPaper = 0xfffbfbfb;

// The line at the largest pixel size, up to the one asked for, at which it fits the width.
render::TRenderedSample FittedLine(const std::string& path, const QString& text, double pixelSize,
                                   double width) {
  render::TSampleFont font =
      render::TSampleFont::OfFile(render::TFontFileRef::FromPath(path), 0, pixelSize);
  const render::TSampleResult measured = render::MeasureSample(font, text);
  if (measured.Drawn && measured.Width > width)
    font.PixelSize = std::max(1.0, pixelSize * width / measured.Width);
  return render::RenderSample(font, text, kInk);
}

}  // namespace

TThumbnail DrawThumbnail(const std::string& path, int size) {
  TFontFacts facts;
  TFileStamp stamp;
  if (!TFontFileFactsReader().Read(path, facts, stamp) || !facts.Readable)
    return {{}, QStringLiteral("not a font file FreeType can read")};
  std::vector<char32_t> characters;
  // ThumbnailText turns to the characters only when no language decides the text, so the glyphs
  // are listed just for a font without languages.
  if (facts.Languages.empty()) {
    for (const render::TMappedGlyph& mapped :
         render::ListFaceGlyphs(render::TFontFileRef::FromPath(path), 0).Mapped) {
      characters.push_back(mapped.Character);
    }
  }
  const TThumbnailText text = ThumbnailText(facts.Languages.Codes(), characters);

  std::vector<render::TRenderedSample> lines;
  const bool twoLines = !text.Latin.isEmpty() && !text.Script.isEmpty();
  // For a size of 128, two lines get 46.08 pixels each and a single one 64.
  const double pixelSize = size * (twoLines ? 0.36 : 0.5);
  for (const QString& line : {text.Latin, text.Script}) {
    if (line.isEmpty())
      continue;
    render::TRenderedSample drawn = FittedLine(path, line, pixelSize, size * 0.86);
    if (!drawn.Result.Drawn)
      return {{}, drawn.Result.Reason};
    lines.push_back(std::move(drawn));
  }

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kPaper);
  QPainter painter(&image);
  int height = 0;
  for (const render::TRenderedSample& line : lines)
    height += line.Image.height();
  // Heights of 50 and 54 in a square of 128 put the first line at 12 and the second at 62. Lines
  // taller than the square start at 0 and are cut off at the bottom.
  int top = std::max(0, (size - height) / 2);
  for (const render::TRenderedSample& line : lines) {
    painter.drawImage((size - line.Image.width()) / 2, top, line.Image);
    top += line.Image.height();
  }
  return {image, {}};
}

}  // namespace glyphdeck
