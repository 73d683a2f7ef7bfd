// Glyphdeck that ends once its window is on screen and idle, printing the moment.
#include "QuitWhenIdle.h"
#include "app/Entry.h"

int main(int argc, char** argv) {
  return glyphdeck::RunGlyphdeck(argc, argv,
                                 [](QWidget& window) { glyphdeck::QuitWhenIdle(window); });
}
