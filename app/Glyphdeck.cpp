// Program entry.
#include "Entry.h"

// Passes the arguments on and returns the program's exit status.
int main(int argc, char** argv) {
  return glyphdeck::RunGlyphdeck(argc, argv);
}
