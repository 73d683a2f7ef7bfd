#include "FreeTypeLibrary.h"

namespace glyphdeck::render {

std::mutex& RendererLock() {
  static std::mutex lock;
  return lock;
}

FT_Library FreeTypeLibrary() {
  // Never freed: faces held by caches of static objects may outlive any owner.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

}  // namespace glyphdeck::render
