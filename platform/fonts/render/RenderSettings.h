// How fontconfig asks for a face to be rasterised (the desktop's antialiasing, hinting and
// embedded bitmap rules, which may name the face's family, file or size), as FreeType's load
// flags.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fontconfig/fontconfig.h>

namespace glyphdeck::render {

struct TRenderSettings {
  bool Antialias = true;
  bool Hinting = true;
  int HintStyle = FC_HINT_SLIGHT;
  bool Autohint = false;
  bool EmbeddedBitmap = true;

  // For FT_Load_Glyph; with FT_LOAD_COLOR for a face with colour glyphs.
  FT_Int32 LoadFlags(FT_Face face) const;
  FT_Render_Mode RenderMode() const {
    return Antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
  }
};

// What fontconfig's configuration says for the face at the pixel size: its rules for a request
// of the size, and those for the face itself (its family, style, format and size).
TRenderSettings RenderSettingsFor(FT_Face face, int faceIndex, double pixelSize);

// The same read from a pattern that fontconfig matched and prepared for rendering.
TRenderSettings RenderSettingsOf(FcPattern* prepared);

}  // namespace glyphdeck::render
