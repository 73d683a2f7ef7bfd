#include "RenderSettings.h"

#include <fontconfig/fcfreetype.h>
#include FT_FONT_FORMATS_H

namespace glyphdeck::render {
namespace {

bool BoolOf(FcPattern* pattern, const char* object, bool otherwise) {
  FcBool value = otherwise ? FcTrue : FcFalse;
  FcPatternGetBool(pattern, object, 0, &value);
  return value == FcTrue;
}

// What the configuration's rules for fonts look at (family, style, weight, slant, format,
// scalability) without fontconfig's query of the face, which walks its whole character map to
// work out its languages: that would be most of the cost of opening a face.
FcPattern* FontPatternOf(FT_Face face, int faceIndex) {
  FcPattern* own = FcPatternCreate();
  if (face->family_name != nullptr)
    FcPatternAddString(own, FC_FAMILY, reinterpret_cast<const FcChar8*>(face->family_name));
  if (face->style_name != nullptr)
    FcPatternAddString(own, FC_STYLE, reinterpret_cast<const FcChar8*>(face->style_name));
  FcPatternAddInteger(
      own, FC_WEIGHT,
      (face->style_flags & FT_STYLE_FLAG_BOLD) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(
      own, FC_SLANT, (face->style_flags & FT_STYLE_FLAG_ITALIC) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(own, FC_INDEX, faceIndex);
  FcPatternAddBool(own, FC_SCALABLE, FT_IS_SCALABLE(face) ? FcTrue : FcFalse);
  if (const char* format = FT_Get_Font_Format(face))
    FcPatternAddString(own, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>(format));
  return own;
}

}  // namespace

FT_Int32 TRenderSettings::LoadFlags(FT_Face face) const {
  FT_Int32 flags = FT_LOAD_DEFAULT;
  if (!Hinting || HintStyle == FC_HINT_NONE)
    flags |= FT_LOAD_NO_HINTING;
  else if (!Antialias)
    flags |= FT_LOAD_TARGET_MONO;
  else if (HintStyle == FC_HINT_SLIGHT)
    flags |= FT_LOAD_TARGET_LIGHT;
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
  return settings;
}

TRenderSettings RenderSettingsFor(FT_Face face, int faceIndex, double pixelSize) {
  FcPattern* own = FontPatternOf(face, faceIndex);
  FcPattern* request = FcPatternCreate();
  FcChar8* family = nullptr;
  if (own != nullptr && FcPatternGetString(own, FC_FAMILY, 0, &family) == FcResultMatch)
    FcPatternAddString(request, FC_FAMILY, family);
  FcPatternAddDouble(request, FC_PIXEL_SIZE, pixelSize);
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  TRenderSettings settings;
  if (own != nullptr) {
    FcPattern* prepared = FcFontRenderPrepare(nullptr, request, own);
    if (prepared != nullptr) {
      settings = RenderSettingsOf(prepared);
      FcPatternDestroy(prepared);
    }
    FcPatternDestroy(own);
  } else {
    settings = RenderSettingsOf(request);
  }
  FcPatternDestroy(request);
  return settings;
}

}  // namespace glyphdeck::render
