/*
 * Draws text by shaping each line with HarfBuzz, rendering its glyphs one by one with FreeType and
 * merging their coverage into an 8-bit image. The library must outlive the faces opened from it,
 * since closing it frees them too. A face that fails to open stays null, and drawing with it
 * leaves the image untouched.
 */
#include "PlainDrawing.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace glyphdeck::bench {
namespace {

// Clips to the image pixel by pixel, so a glyph may hang over any edge. The larger coverage wins:
// 90 drawn over 200 leaves 200, so overlapping glyph boxes don't erase each other.
void Blend(QImage& image, const FT_Bitmap& bitmap, int left, int top) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= image.height())
      continue;
    uchar* line = image.scanLine(y);
    const unsigned char* source = bitmap.buffer + row * static_cast<unsigned>(bitmap.pitch);
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int x = left + static_cast<int>(column);
      if (x >= 0 && x < image.width())
        line[x] = std::max(line[x], source[column]);
    }
  }
}

}  // namespace

TPlainLibrary::TPlainLibrary() {
  FT_Init_FreeType(&FLibrary);
}

TPlainLibrary::~TPlainLibrary() {
  FT_Done_FreeType(FLibrary);
}

TPlainFace::TPlainFace(const TPlainLibrary& library, const std::string& path, double pixelSize) {
  if (FT_New_Face(library.Get(), path.c_str(), 0, &FFace) != 0) {
    FFace = nullptr;
    return;
  }
  // The size comes before the HarfBuzz font, which takes its scale from the face as it is then.
  FT_Set_Pixel_Sizes(FFace, 0, static_cast<FT_UInt>(std::lround(pixelSize)));
  FFont = hb_ft_font_create_referenced(FFace);
}

TPlainFace::TPlainFace(TPlainFace&& other) noexcept
    : FFace(std::exchange(other.FFace, nullptr)), FFont(std::exchange(other.FFont, nullptr)) {}

TPlainFace::~TPlainFace() {
  if (FFont != nullptr)
    hb_font_destroy(FFont);
  if (FFace != nullptr)
    FT_Done_Face(FFace);
}

int TPlainFace::Draw(QImage& image, QPoint topLeft, const QString& text) const {
  if (FFace == nullptr)
    return topLeft.y();
  // FreeType's metrics are in 1/64 pixel: 1216 >> 6 gives 19.
  const int ascent = static_cast<int>(FFace->size->metrics.ascender >> 6);
  const int height = static_cast<int>(FFace->size->metrics.height >> 6);
  int y = topLeft.y();
  hb_buffer_t* buffer = hb_buffer_create();
  for (const QString& line : text.split(u'\n')) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(line.utf16()),
                        static_cast<int>(line.size()), 0, static_cast<int>(line.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(FFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    double x = topLeft.x();
    // Once y passes the bottom, the rest of the line is neither drawn nor wrapped, so it adds just
    // one height to the result.
    for (unsigned i = 0; i < count && y < image.height(); ++i) {
      const double advance = positions[i].x_advance / 64.0;
      if (x + advance > image.width()) {
        x = topLeft.x();
        y += height;
      }
      // After shaping, codepoint holds a glyph index, not a character.
      if (FT_Load_Glyph(FFace, glyphs[i].codepoint, FT_LOAD_DEFAULT) == 0 &&
          FT_Render_Glyph(FFace->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        Blend(image, FFace->glyph->bitmap,
              static_cast<int>(x + positions[i].x_offset / 64.0) + FFace->glyph->bitmap_left,
              y + ascent - FFace->glyph->bitmap_top);
      }
      // x keeps its fraction, so rounding doesn't add up along the line.
      x += advance;
    }
    y += height;
  }
  hb_buffer_destroy(buffer);
  return y;
}

}  // namespace glyphdeck::bench
