// The GLYPH page's grid over a face, offscreen: the first paint (the face's glyphs listed, laid
// out by block and the first screen drawn) and a page scroll (median of scrolls page by page
// over fresh glyphs, each repainted at once); against a plain FreeType program rasterising the
// first screen's glyphs of the same face (floor_ms). Runs in a private home and font
// configuration like the tests, with the machine's fonts and the system fonts of the fontconfig
// file given, loaded before the page is timed as the program loads them at its start.
//
//   glyph_page FONT_FILE [SYSTEM_FONTS_CONF COUNT]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "Stopwatch.h"
#include "platform/fonts/FontConfigPreload.h"
#include "platform/fonts/render/FaceGlyphs.h"
#include "ui/glyph/GlyphGrid.h"
#include "ui/shared/FormFonts.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr int kScrolls = 30;
constexpr int kGlyphPixels = 30;  // as the grid draws them

// FreeType alone: open the face and rasterise these glyphs.
double FloorMilliseconds(const std::string& path, const std::vector<unsigned>& glyphs) {
  const Clock::time_point start = Clock::now();
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    FT_Set_Pixel_Sizes(face, 0, kGlyphPixels);
    for (unsigned glyph : glyphs) {
      if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0)
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: glyph_page FONT_FILE [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  const std::string path = argv[1];
  const int systemFonts = argc == 4 ? std::atoi(argv[3]) : 0;
  test::IsolatedEnvironment isolation;
  bench::AddMachineFonts(isolation);  // the fonts a desktop draws its window's texts in
  if (argc == 4)
    bench::AddSystemFonts(isolation, argv[2]);
  // fontconfig loaded first, as the program has it loaded at its start.
  TFontConfigPreload preload;
  preload.Wait();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The window's font named as the program names it.
  UseInstalledApplicationFont();
  TGlyphGrid grid;
  grid.resize(900, 700);
  grid.show();
  QApplication::processEvents();

  const render::TFontFileRef file = render::TFontFileRef::FromPath(path);
  const Clock::time_point start = Clock::now();
  const render::TFaceGlyphs glyphs = render::ListFaceGlyphs(file, 0);
  grid.SetGlyphs(render::TSampleFont::OfFile(file, 0, 0), SectionsOf(glyphs));
  grid.viewport()->repaint();
  const double firstPaint = MillisecondsSince(start);

  std::vector<unsigned> shown;
  for (std::size_t cell = 0; cell < grid.Sections().Cells.size(); ++cell) {
    if (grid.CellRect(cell).top() >= grid.viewport()->height())
      break;
    shown.push_back(grid.Sections().Cells[cell].Glyph);
  }

  QScrollBar& bar = *grid.verticalScrollBar();
  std::vector<double> scrolls;
  for (int i = 0; i < kScrolls && bar.value() < bar.maximum(); ++i) {
    const Clock::time_point scrolled = Clock::now();
    bar.setValue(bar.value() + bar.pageStep());
    grid.viewport()->repaint();
    scrolls.push_back(MillisecondsSince(scrolled));
  }
  std::printf(
      "glyph-page system_fonts=%d glyphs=%u characters=%zu shown=%zu first_paint_ms=%.2f "
      "floor_ms=%.2f scroll_ms=%.2f\n",
      systemFonts, glyphs.GlyphCount, glyphs.Mapped.size(), shown.size(), firstPaint,
      FloorMilliseconds(path, shown), scrolls.empty() ? 0.0 : Median(scrolls));
  return glyphs.Readable ? 0 : 1;
}
