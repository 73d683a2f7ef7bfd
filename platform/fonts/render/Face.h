// One face of a font file opened by FreeType at a pixel size (and axis values), with the
// HarfBuzz font that shapes in it, the rendering settings fontconfig gives it and its glyph
// images. Used under the renderer's lock only.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <hb.h>

#include <QImage>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "FontFileStream.h"
#include "RenderSettings.h"
#include "SampleRenderer.h"

namespace glyphdeck::render {

// A glyph's image: coverage (Alpha8), coverage of each subpixel (RGB32, red, green and blue
// whatever the screen's order) or colour (premultiplied ARGB32), its top left this far right
// of the glyph's origin and above its baseline.
struct TGlyphImage {
  QImage Image;
  int Left = 0;
  int Top = 0;
};

class TFace {
 public:
  // Null and a reason when FreeType cannot open the face.
  static std::shared_ptr<TFace> Open(const TFontFileRef& file, int faceIndex, double pixelSize,
                                     const std::vector<TAxisValue>& axes, QString& reason);
  ~TFace();
  TFace(const TFace&) = delete;
  TFace& operator=(const TFace&) = delete;

  hb_font_t* HarfBuzz() const { return FHarfBuzz; }
  FT_Face FreeType() const { return FFreeType; }
  // The key of the file it was opened from (FontFileStream.h).
  const std::string& File() const { return FFile; }
  const TFileIdentity& Identity() const { return FStream->Identity(); }
  // Pixels of the requested size per pixel of the face's own size (not 1 for a colour bitmap
  // font, whose strikes are scaled to the size asked for).
  double Scale() const { return FScale; }
  double Ascent() const { return FAscent; }
  double Descent() const { return FDescent; }

  bool HasCharacter(char32_t character) const;
  const TGlyphImage& GlyphImage(unsigned glyph);

 private:
  TFace() = default;
  TGlyphImage Rasterise(unsigned glyph);

  std::string FFile;
  std::unique_ptr<TFontFileStream> FStream;
  FT_Face FFreeType = nullptr;
  hb_font_t* FHarfBuzz = nullptr;
  TRenderSettings FSettings;
  double FScale = 1;
  double FAscent = 0;
  double FDescent = 0;
  std::unordered_map<unsigned, TGlyphImage> FGlyphs;
  std::size_t FGlyphBytes = 0;
};

}  // namespace glyphdeck::render
