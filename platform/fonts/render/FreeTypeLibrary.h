// The one FreeType library of the renderer and the lock that every step holds while it uses
// FreeType, HarfBuzz objects made on its faces, fontconfig or the caches.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

namespace glyphdeck::render {

std::mutex& RendererLock();

// Made when first asked for, under the renderer's lock; null when FreeType cannot start.
FT_Library FreeTypeLibrary();

}  // namespace glyphdeck::render
