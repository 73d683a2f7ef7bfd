#include "RenderSettings.h"

#include FT_FONT_FORMATS_H

#include <map>
#include <memory>

#include "ConfigChange.h"

namespace glyphdeck::render {
namespace {

bool BoolOf(FcPattern* pattern, const char* object, bool otherwise) {
  FcBool value = otherwise ? FcTrue : FcFalse;
  FcPatternGetBool(pattern, object, 0, &value);
  return value == FcTrue;
}

// A request for text at the size with the configuration's rules for requests applied (the
// desktop's antialiasing, hinting and subpixel choices), made once per size and
// configuration: the rules cost about a tenth of a millisecond, more than opening a face.
// The face's own rules, which may name its family, are applied to each face.
FcPattern* RequestAt(double pixelSize) {
  static TConfigWatch config;
  static std::map<double, std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>> requests;
  if (config.Changed())
    requests.clear();
  auto found = requests.find(pixelSize);
  if (found == requests.end()) {
    FcPattern* request = FcPatternCreate();
    FcPatternAddDouble(request, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    found = requests
                .emplace(pixelSize, std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>(
                                        request, &FcPatternDestroy))
                .first;
  }
  return found->second.get();
}

}  // namespace

bool TRenderSettings::Subpixel() const {
  return Antialias && (Rgba == FC_RGBA_RGB || Rgba == FC_RGBA_BGR || Rgba == FC_RGBA_VRGB ||
                       Rgba == FC_RGBA_VBGR);
}

FT_Render_Mode TRenderSettings::RenderMode() const {
  if (!Antialias)
    return FT_RENDER_MODE_MONO;
  if (Subpixel())
    return Vertical() ? FT_RENDER_MODE_LCD_V : FT_RENDER_MODE_LCD;
  return FT_RENDER_MODE_NORMAL;
}

FT_LcdFilter TRenderSettings::Filter() const {
  switch (LcdFilter) {
    case FC_LCD_NONE:
      return FT_LCD_FILTER_NONE;
    case FC_LCD_LIGHT:
      return FT_LCD_FILTER_LIGHT;
    case FC_LCD_LEGACY:
      return FT_LCD_FILTER_LEGACY;
    default:
      return FT_LCD_FILTER_DEFAULT;
  }
}

FT_Int32 TRenderSettings::LoadFlags(FT_Face face) const {
  FT_Int32 flags = FT_LOAD_DEFAULT;
  if (!Hinting || HintStyle == FC_HINT_NONE)
    flags |= FT_LOAD_NO_HINTING;
  else if (!Antialias)
    flags |= FT_LOAD_TARGET_MONO;
  else if (HintStyle == FC_HINT_SLIGHT)
    flags |= FT_LOAD_TARGET_LIGHT;
  else if (Subpixel())
    flags |= Vertical() ? FT_LOAD_TARGET_LCD_V : FT_LOAD_TARGET_LCD;
  else
    flags |= FT_LOAD_TARGET_NORMAL;
  if (Autohint)
    flags |= FT_LOAD_FORCE_AUTOHINT;
  if (!EmbeddedBitmap && FT_IS_SCALABLE(face))
    flags |= FT_LOAD_NO_BITMAP;
  if (FT_HAS_COLOR(face))
    flags |= FT_LOAD_COLOR;
  return flags;
}

TRenderSettings RenderSettingsOf(FcPattern* prepared) {
  TRenderSettings settings;
  settings.Antialias = BoolOf(prepared, FC_ANTIALIAS, settings.Antialias);
  settings.Hinting = BoolOf(prepared, FC_HINTING, settings.Hinting);
  settings.Autohint = BoolOf(prepared, FC_AUTOHINT, settings.Autohint);
  settings.EmbeddedBitmap = BoolOf(prepared, FC_EMBEDDED_BITMAP, settings.EmbeddedBitmap);
  FcPatternGetInteger(prepared, FC_HINT_STYLE, 0, &settings.HintStyle);
  FcPatternGetInteger(prepared, FC_RGBA, 0, &settings.Rgba);
  FcPatternGetInteger(prepared, FC_LCD_FILTER, 0, &settings.LcdFilter);
  return settings;
}

TRenderSettings RenderSettingsFor(FT_Face face, int faceIndex, double pixelSize) {
  // What rules that target a font test: its names, size, format and kind of glyphs. Asking
  // fontconfig to read the face itself would also count every character it has, which costs
  // more than opening the face.
  FcPattern* own = FcPatternCreate();
  if (face->family_name != nullptr)
    FcPatternAddString(own, FC_FAMILY, reinterpret_cast<const FcChar8*>(face->family_name));
  if (face->style_name != nullptr)
    FcPatternAddString(own, FC_STYLE, reinterpret_cast<const FcChar8*>(face->style_name));
  if (const char* format = FT_Get_Font_Format(face); format != nullptr)
    FcPatternAddString(own, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>(format));
  FcPatternAddInteger(own, FC_INDEX, faceIndex);
  FcPatternAddBool(own, FC_SCALABLE, FT_IS_SCALABLE(face) ? FcTrue : FcFalse);
  FcPatternAddBool(own, FC_OUTLINE, FT_IS_SCALABLE(face) ? FcTrue : FcFalse);
  FcPatternAddBool(own, FC_COLOR, FT_HAS_COLOR(face) ? FcTrue : FcFalse);
  FcPatternAddDouble(own, FC_PIXEL_SIZE, pixelSize);
  TRenderSettings settings;
  FcPattern* request = RequestAt(pixelSize);
  if (FcPattern* prepared = FcFontRenderPrepare(nullptr, request, own); prepared != nullptr) {
    settings = RenderSettingsOf(prepared);
    FcPatternDestroy(prepared);
  }
  FcPatternDestroy(own);
  return settings;
}

}  // namespace glyphdeck::render
