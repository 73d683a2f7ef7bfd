// The floor of try_as_is: a plain Qt program that adds the same n files as application fonts
// and draws pages of ROWS lines, each line the row's text in its file's newly added family
// (with QFont::NoFontMerging, so that Qt looks for no fallback fonts), in a widget as wide and
// as high as the list's rows at the list's font size; pages turned to the end, then back one
// and forth again.
//
//   try_as_is_floor N ROWS [SYSTEM_FONTS_CONF COUNT]
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "Stopwatch.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr int kRowHeight = 18;
constexpr int kWarmTurns = 20;

class TPage : public QWidget {
 public:
  TPage(std::vector<QString> families, int rows) : FFamilies(std::move(families)), FRows(rows) {
    resize(600, rows * kRowHeight);
  }
  void Show(int top) { FTop = top; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 251, 240));
    for (int i = 0; i < FRows && FTop + i < static_cast<int>(FFamilies.size()); ++i) {
      QFont font;
      font.setPixelSize(13);  // the list's font
      font.setBold(true);
      font.setFamilies({FFamilies[FTop + i]});
      font.setStyleStrategy(QFont::NoFontMerging);
      painter.setFont(font);
      painter.drawText(QPoint(26, i * kRowHeight + 14),
                       QString::asprintf("%3.3d \u25a0bench-%03d.ttf", FTop + i, FTop + i));
    }
  }

 private:
  std::vector<QString> FFamilies;
  int FRows;
  int FTop = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 2 ? std::atoi(argv[1]) : 0;
  const int rows = argc > 2 ? std::atoi(argv[2]) : 0;
  if (n < 1 || n > 1000 || rows < 1) {
    std::fprintf(stderr, "usage: try_as_is_floor N (1 to 1000) ROWS [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  const std::vector<test::TTestFont> fonts =
      bench::DrawingBenchFonts(isolation, argc > 4 ? argv[3] : nullptr, n);
  QApplication app(argc, argv);
  std::vector<QString> families;
  for (const auto& font : fonts) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(font.Path));
    families.push_back(QFontDatabase::applicationFontFamilies(id).value(0));
  }
  TPage page(std::move(families), rows);
  page.show();
  QApplication::processEvents();
  page.repaint();
  std::vector<double> coldTimes, warmTimes;
  const auto turn = [&](int top, std::vector<double>& times) {
    const auto start = Clock::now();
    page.Show(top);
    page.repaint();
    times.push_back(MillisecondsSince(start));
  };
  int top = rows;
  for (; top + rows <= n; top += rows)
    turn(top, coldTimes);
  top -= rows;  // the last page drawn
  for (int i = 0; i < kWarmTurns; ++i)
    turn(i % 2 == 0 ? top - rows : top, warmTimes);
  std::printf("floor_cold_ms=%.2f floor_warm_ms=%.2f pages=%zu\n", Median(coldTimes),
              Median(warmTimes), coldTimes.size());
  return 0;
}
