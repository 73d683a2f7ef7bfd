/*
 * Answers questions about a face's glyphs and draws one of them, each entry point taking the
 * renderer's lock before it touches the shared faces cache. Listing and naming open the face at
 * one fixed size and so share a cache entry, while drawing opens it at the size in device pixels.
 * DrawGlyph builds a line of a single glyph by hand, without shaping, and sends it through the
 * same drawing as text.
 */
#include "FaceGlyphs.h"

#include <QPainter>
#include <cmath>

#include "Faces.h"
#include "FreeTypeLibrary.h"
#include "LineDrawing.h"
#include "LineImage.h"

namespace glyphdeck::render {

namespace {

// Listing and naming need no particular size; the faces cache keeps this one for the page.
constexpr double kListingPixels = 16;

}  // namespace

TFaceGlyphs ListFaceGlyphs(const TFontFileRef& file, int faceIndex) {
  const std::lock_guard lock(RendererLock());
  TFaceGlyphs glyphs;
  const std::shared_ptr<TFace> face =
      FaceOfFile(file, faceIndex, kListingPixels, {}, glyphs.Reason);
  if (!face)
    return glyphs;
  FT_Face ft = face->FreeType();
  glyphs.Readable = true;
  glyphs.GlyphCount = static_cast<unsigned>(std::max<FT_Long>(0, ft->num_glyphs));
  std::vector<bool> mapped(glyphs.GlyphCount, false);
  FT_UInt glyph = 0;
  // FreeType reports the end of the character map with glyph 0, so the glyph is tested and not the
  // character.
  for (FT_ULong character = FT_Get_First_Char(ft, &glyph); glyph != 0;
       character = FT_Get_Next_Char(ft, character, &glyph)) {
    // A damaged map may name glyphs the face does not have; they would index past the end of
    // mapped.
    if (character > 0x10FFFF || glyph >= glyphs.GlyphCount)
      continue;
    glyphs.Mapped.push_back({static_cast<char32_t>(character), glyph});
    mapped[glyph] = true;
  }
  // Glyph 0 ends the walk above and is thus listed here as unmapped, while a glyph with several
  // characters is in Mapped once for each.
  for (unsigned index = 0; index < glyphs.GlyphCount; ++index) {
    if (!mapped[index])
      glyphs.Unmapped.push_back(index);
  }
  return glyphs;
}

std::string GlyphName(const TFontFileRef& file, int faceIndex, unsigned glyph) {
  const std::lock_guard lock(RendererLock());
  QString reason;
  const std::shared_ptr<TFace> face = FaceOfFile(file, faceIndex, kListingPixels, {}, reason);
  if (!face || !FT_HAS_GLYPH_NAMES(face->FreeType()))
    return {};
  char name[128] = {};
  if (FT_Get_Glyph_Name(face->FreeType(), glyph, name, sizeof name) != 0)
    return {};
  return name;
}

TSampleResult DrawGlyph(QPainter& painter, const QRectF& box, const TSampleFont& font,
                        unsigned glyph) {
  const std::lock_guard lock(RendererLock());
  // In the device's own pixels: a high-density screen gets the face at its size there.
  const double ratio = DevicePixelRatio(painter);
  TSampleFont onDevice = font;
  onDevice.PixelSize = font.PixelSize * ratio;
  TSampleResult result;
  const std::shared_ptr<TFace> face = FaceOf(onDevice, result.Reason);
  if (!face)
    return result;
  // HarfBuzz's positions are 64ths of a pixel at the face's own size, hence the division and the
  // scale.
  const double advance =
      hb_font_get_glyph_h_advance(face->HarfBuzz(), glyph) / 64.0 * face->Scale();
  result.Drawn = true;
  // Results go back to the painter's units: at a ratio of 2, a device ascent of 30 is reported as
  // 15.
  result.Ascent = face->Ascent() / ratio;
  result.Descent = face->Descent() / ratio;
  result.Width = advance / ratio;
  TShapedLine line;
  line.Face = face;
  line.Runs.push_back({face, {}, 0, advance, {{glyph, 0, 0, 0, advance, 0}}});
  const QPointF origin(box.left() + (box.width() - result.Width) / 2,
                       box.top() + (box.height() - result.Height()) / 2 + result.Ascent);
  // The origin is rounded to a whole device pixel, after multiplying by the ratio.
  DrawLineImage(painter,
                QPoint(static_cast<int>(std::lround(origin.x() * ratio)),
                       static_cast<int>(std::lround(origin.y() * ratio))),
                RasteriseLine(line, painter.pen().color().rgba(), OntoOpaquePixels(painter)),
                ratio);
  return result;
}

}  // namespace glyphdeck::render
