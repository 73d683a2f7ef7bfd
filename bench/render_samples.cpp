// The sample renderer drawing each file's family name in its own first face onto a page, as
// render_floor.cpp does with plain FreeType and HarfBuzz. It runs isolated like the tests,
// with the machine's fonts as the system's (for what a face lacks).
//
//   render_samples PIXEL_SIZE ROUNDS FILE...
//
// Cold: the first draw of every name (each face opened). Warm: the median of ROUNDS draws of
// the page again. Prints
//   render-samples names=N cold_ms=... warm_ms=...
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fontconfig/fontconfig.h>

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchFonts.h"
#include "Stopwatch.h"
#include "platform/fonts/render/SampleRenderer.h"
#include "tests/support/IsolatedEnvironment.h"

namespace {

using glyphdeck::bench::Clock;
using glyphdeck::bench::Median;
using glyphdeck::bench::MillisecondsSince;
using namespace glyphdeck::render;

constexpr int kRowHeight = 24;

struct TRow {
  TSampleFont Font;
  QString Name;
};

// The family names as FreeType reads them, before the clock starts (the floor reads them as
// it opens each face, which it times).
std::vector<TRow> RowsOf(int count, char** files, double pixelSize) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  std::vector<TRow> rows;
  for (int i = 0; i < count; ++i) {
    FT_Face face = nullptr;
    QString name;
    if (FT_New_Face(library, files[i], 0, &face) == 0) {
      name = QString::fromUtf8(face->family_name != nullptr ? face->family_name : "");
      FT_Done_Face(face);
    }
    rows.push_back({TSampleFont::OfFile(TFontFileRef::FromPath(files[i]), 0, pixelSize), name});
  }
  FT_Done_FreeType(library);
  return rows;
}

void DrawPage(QImage& page, const std::vector<TRow>& rows) {
  QPainter painter(&page);
  painter.setPen(Qt::black);
  for (std::size_t i = 0; i < rows.size(); ++i)
    DrawSample(painter, QPointF(4, static_cast<double>(i) * kRowHeight), rows[i].Font,
               rows[i].Name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_samples PIXEL_SIZE ROUNDS FILE...\n");
    return 2;
  }
  const glyphdeck::test::IsolatedEnvironment isolation;
  glyphdeck::bench::AddMachineFonts(isolation);
  const int rounds = std::max(1, std::atoi(argv[2]));
  const std::vector<TRow> rows = RowsOf(argc - 3, argv + 3, std::atof(argv[1]));
  // fontconfig is loaded in the program before anything is drawn.
  FcInit();
  QImage page(800, kRowHeight * static_cast<int>(rows.size()), QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  const Clock::time_point cold = Clock::now();
  DrawPage(page, rows);
  const double coldMs = MillisecondsSince(cold);
  std::vector<double> warm;
  for (int round = 0; round < rounds; ++round) {
    page.fill(Qt::white);
    const Clock::time_point start = Clock::now();
    DrawPage(page, rows);
    warm.push_back(MillisecondsSince(start));
  }
  std::printf("render-samples names=%zu cold_ms=%.3f warm_ms=%.3f\n", rows.size(), coldMs,
              Median(warm));
  return 0;
}
