// The floor of the renderer's benchmarks: a plain FreeType and HarfBuzz program that draws
// each file's family name in its own first face, as a page of rows draws its names.
//
//   render_floor PIXEL_SIZE ROUNDS FILE...
//
// Cold: each face opened and sized, its name shaped and each glyph rendered into a page of
// coverage. Warm: the faces open and their glyph images kept, the names shaped and blitted
// again, the median of ROUNDS. Prints
//   render-floor names=N cold_ms=... warm_ms=...
#include <ft2build.h>
#include FT_FREETYPE_H

#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Stopwatch.h"

namespace {

using glyphdeck::bench::Clock;
using glyphdeck::bench::Median;
using glyphdeck::bench::MillisecondsSince;

// Coverage holds Width * Rows bytes without padding. Left and Top place the image against the pen
// and the baseline, Top counting upwards. A glyph that could not be rendered stays empty and draws
// nothing.
struct TGlyphBitmap {
  std::vector<unsigned char> Coverage;
  int Width = 0;
  int Rows = 0;
  int Left = 0;
  int Top = 0;
};

// Glyphs is keyed by glyph index, which has a meaning only within this row's face. The struct
// frees neither handle; main does so at its end.
struct TRow {
  FT_Face Face = nullptr;
  hb_font_t* Font = nullptr;
  std::string Name;
  std::map<unsigned, TGlyphBitmap> Glyphs;
};

constexpr int kPageWidth = 800;
constexpr int kRowHeight = 24;

// The reference stays good while more glyphs are added, because a std::map does not move its
// elements. A failed glyph is kept too, as an empty image, and is not tried again.
const TGlyphBitmap& GlyphOf(TRow& row, unsigned glyph) {
  auto found = row.Glyphs.find(glyph);
  if (found != row.Glyphs.end())
    return found->second;
  TGlyphBitmap bitmap;
  if (FT_Load_Glyph(row.Face, glyph, FT_LOAD_TARGET_LIGHT) == 0 &&
      FT_Render_Glyph(row.Face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_Bitmap& rendered = row.Face->glyph->bitmap;
    bitmap.Width = static_cast<int>(rendered.width);
    bitmap.Rows = static_cast<int>(rendered.rows);
    bitmap.Left = row.Face->glyph->bitmap_left;
    bitmap.Top = row.Face->glyph->bitmap_top;
    // FreeType's rows lie pitch bytes apart, which can be more than the width. Copying Width bytes
    // of each packs them, as DrawRow's y * Width + x expects; the copy is needed because the next
    // load reuses the face's glyph slot.
    for (int y = 0; y < bitmap.Rows; ++y)
      bitmap.Coverage.insert(bitmap.Coverage.end(), rendered.buffer + y * rendered.pitch,
                             rendered.buffer + y * rendered.pitch + bitmap.Width);
  }
  return row.Glyphs.emplace(glyph, std::move(bitmap)).first->second;
}

// Shapes the row's name and blends its glyphs into the page at the row's baseline.
void DrawRow(TRow& row, int index, std::vector<unsigned char>& page, int pageRows) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, row.Name.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(row.Font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  // Row 2 has its baseline at 2 * 24 + 18 = 66.
  const int baseline = index * kRowHeight + 18;
  double pen = 4;
  for (unsigned i = 0; i < count; ++i) {
    // After hb_shape the codepoint field holds a glyph index, no longer a character.
    const TGlyphBitmap& glyph = GlyphOf(row, infos[i].codepoint);
    const int left = static_cast<int>(std::lround(pen + positions[i].x_offset / 64.0)) + glyph.Left;
    // Font offsets grow upwards and page rows downwards, hence the subtractions.
    const int top =
        baseline - static_cast<int>(std::lround(positions[i].y_offset / 64.0)) - glyph.Top;
    for (int y = 0; y < glyph.Rows; ++y) {
      // Clipped at the page's edges only: a tall glyph may reach into the neighbouring rows.
      if (top + y < 0 || top + y >= pageRows)
        continue;
      for (int x = 0; x < glyph.Width; ++x) {
        if (left + x < 0 || left + x >= kPageWidth)
          continue;
        unsigned char& out = page[static_cast<std::size_t>((top + y) * kPageWidth + left + x)];
        const int cover = glyph.Coverage[static_cast<std::size_t>(y * glyph.Width + x)];
        // Coverage 128 over 100 gives 128 + 100 * 127 / 255 = 177. The sum cannot pass 255.
        out = static_cast<unsigned char>(cover + out * (255 - cover) / 255);
      }
    }
    // The pen keeps its fractions and only the drawing position is rounded. Two advances of 550 /
    // 64 take it from 4 to 21.19, drawn at 21; rounding each advance to 9 would give 22.
    pen += positions[i].x_advance / 64.0;
  }
  hb_buffer_destroy(buffer);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_floor PIXEL_SIZE ROUNDS FILE...\n");
    return 2;
  }
  const double pixelSize = std::atof(argv[1]);
  // At least one round, also when the argument is not a number, so that there is a time to take
  // the median of.
  const int rounds = std::max(1, std::atoi(argv[2]));
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    return 1;
  std::vector<TRow> rows(static_cast<std::size_t>(argc - 3));
  std::vector<unsigned char> page(static_cast<std::size_t>(kPageWidth) * kRowHeight * rows.size());
  const int pageRows = kRowHeight * static_cast<int>(rows.size());

  const Clock::time_point cold = Clock::now();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    TRow& row = rows[i];
    if (FT_New_Face(library, argv[i + 3], 0, &row.Face) != 0) {
      std::fprintf(stderr, "render_floor: cannot open %s\n", argv[i + 3]);
      return 1;
    }
    // At 72 dpi a point is a pixel, and the size is in 64ths: 13.5 becomes 864. It is set before
    // the HarfBuzz font is made, which takes its scale from the face.
    FT_Set_Char_Size(row.Face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
    row.Font = hb_ft_font_create_referenced(row.Face);
    hb_ft_font_set_load_flags(row.Font, FT_LOAD_NO_HINTING);
    // A face may have no family name, and a std::string cannot be assigned a null pointer.
    row.Name = row.Face->family_name != nullptr ? row.Face->family_name : "";
    DrawRow(row, static_cast<int>(i), page, pageRows);
  }
  const double coldMs = MillisecondsSince(cold);

  std::vector<double> warm;
  for (int round = 0; round < rounds; ++round) {
    // Cleared before the clock starts, so each round blends into an empty page and the clearing is
    // not counted.
    std::fill(page.begin(), page.end(), 0);
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < rows.size(); ++i)
      DrawRow(rows[i], static_cast<int>(i), page, pageRows);
    warm.push_back(MillisecondsSince(start));
  }
  std::printf("render-floor names=%zu cold_ms=%.3f warm_ms=%.3f\n", rows.size(), coldMs,
              Median(warm));
  // The HarfBuzz font holds a reference of its own to the face, so both are released, and all
  // faces before the library that made them.
  for (TRow& row : rows) {
    hb_font_destroy(row.Font);
    FT_Done_Face(row.Face);
  }
  FT_Done_FreeType(library);
  return 0;
}
