#include "RenderSettings.h"

#include <fontconfig/fcfreetype.h>

namespace glyphdeck::render {
namespace {

bool BoolOf(FcPattern* pattern, const char* object, bool otherwise) {
  FcBool value = otherwise ? FcTrue : FcFalse;
  FcPatternGetBool(pattern, object, 0, &value);
  return value == FcTrue;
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
  FcBlanks* noBlanks = nullptr;
  FcPattern* own = FcFreeTypeQueryFace(face, reinterpret_cast<const FcChar8*>(""), faceIndex,
                                       noBlanks);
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
