// How fontconfig asks for a face to be rasterised (the desktop's antialiasing, hinting,
// subpixel order, LCD filter and embedded bitmap rules, which may name the face's family or
// size), as FreeType's load flags, render mode and LCD filter.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H

#include <fontconfig/fontconfig.h>

namespace glyphdeck::render {

struct TRenderSettings {
  bool Antialias = true;
  bool Hinting = true;
  int HintStyle = FC_HINT_SLIGHT;
  bool Autohint = false;
  bool EmbeddedBitmap = true;
  int Rgba = FC_RGBA_UNKNOWN;
  int LcdFilter = FC_LCD_DEFAULT;

  // Whether glyphs are rendered for the subpixels of an LCD (rgb, bgr, vrgb or vbgr).
  bool Subpixel() const;
  bool Vertical() const { return Rgba == FC_RGBA_VRGB || Rgba == FC_RGBA_VBGR; }
  bool BlueFirst() const { return Rgba == FC_RGBA_BGR || Rgba == FC_RGBA_VBGR; }
  // For FT_Load_Glyph; with FT_LOAD_COLOR for a face with colour glyphs.
  FT_Int32 LoadFlags(FT_Face face) const;
  FT_Render_Mode RenderMode() const;
  FT_LcdFilter Filter() const;
};

// What fontconfig's configuration says for the face at the pixel size: its rules for a request
// of the size, and those for the face itself (its family, style, format and size).
TRenderSettings RenderSettingsFor(FT_Face face, int faceIndex, double pixelSize);

// The same read from a pattern that fontconfig matched and prepared for rendering.
TRenderSettings RenderSettingsOf(FcPattern* prepared);

}  // namespace glyphdeck::render
