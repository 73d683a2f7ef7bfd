/*
 * Opens one face through its own file stream, fixes its axis values and size, then serves metrics,
 * a shaping font and glyph images from it. Open fills the members in an order that matters, and
 * when it fails ~TFace releases whatever was already made. GlyphImage looks in the face's cache
 * and otherwise calls Rasterise, which loads the glyph into FreeType's slot, renders it there if
 * it is not yet a bitmap, and has ImageOf or SubpixelImageOf copy it out. FScale applies to
 * metrics and images alike, so the two stay in step.
 */
#include "Face.h"

#include FT_MULTIPLE_MASTERS_H

#include <hb-ft.h>

#include <cmath>
#include <cstdlib>

#include "FreeTypeLibrary.h"

namespace glyphdeck::render {
namespace {

// A face's glyph images are dropped together beyond this many bytes.
constexpr std::size_t kMostGlyphBytes = 1u << 20;
// A glyph image larger than this either way comes from a damaged file; it is drawn empty.
constexpr unsigned kMostGlyphSide = 2048;

// FT_Error_String gives null when FreeType was built without its messages; the error's number is
// shown then.
QString FreeTypeError(const char* what, FT_Error error) {
  const char* text = FT_Error_String(error);
  return QStringLiteral("%1: %2").arg(
      QLatin1String(what),
      text != nullptr ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(error));
}

void SetAxes(FT_Face face, const std::vector<TAxisValue>& axes) {
  FT_MM_Var* variations = nullptr;
  if (axes.empty() || !FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &variations) != 0) {
    return;
  }
  std::vector<FT_Fixed> coordinates(variations->num_axis);
  // Starting from the current coordinates leaves axes the caller did not list as they were.
  FT_Get_Var_Design_Coordinates(face, variations->num_axis, coordinates.data());
  for (FT_UInt i = 0; i < variations->num_axis; ++i) {
    for (const TAxisValue& axis : axes) {
      if (axis.Tag.size() == 4 &&
          variations->axis[i].tag ==
              FT_MAKE_TAG(axis.Tag[0], axis.Tag[1], axis.Tag[2], axis.Tag[3])) {
        // Design coordinates are 16.16 fixed point, so 1.5 becomes 98304. A value outside the
        // axis's range is brought to its nearer end.
        coordinates[i] = std::clamp(static_cast<FT_Fixed>(std::lround(axis.Value * 65536.0)),
                                    variations->axis[i].minimum, variations->axis[i].maximum);
      }
    }
  }
  FT_Set_Var_Design_Coordinates(face, variations->num_axis, coordinates.data());
  FT_Done_MM_Var(FreeTypeLibrary(), variations);
}

// The strike nearest the size for a face of bitmaps only.
int NearestStrike(FT_Face face, double pixelSize) {
  int nearest = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    // Strike sizes are in 64ths of a pixel. The strict comparison keeps the earlier strike on a
    // tie: for 24 pixels, strikes of 16 and 32 are equally far and the first listed wins.
    if (std::abs(face->available_sizes[i].y_ppem / 64.0 - pixelSize) <
        std::abs(face->available_sizes[nearest].y_ppem / 64.0 - pixelSize)) {
      nearest = i;
    }
  }
  return nearest;
}

QImage ImageOf(const FT_Bitmap& bitmap) {
  if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.width > kMostGlyphSide ||
      bitmap.rows > kMostGlyphSide || bitmap.buffer == nullptr) {
    return {};
  }
  const bool colour = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
  if (!colour && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
    return {};
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  QImage image(width, height, colour ? QImage::Format_ARGB32_Premultiplied : QImage::Format_Alpha8);
  const int pitch = std::abs(bitmap.pitch);
  for (int y = 0; y < height; ++y) {
    // With a negative pitch the bottom row comes first in memory, so the rows are taken in
    // reverse: of 3 rows, y 0 reads the one at index 2.
    const unsigned char* row = bitmap.buffer + (bitmap.pitch >= 0 ? y : height - 1 - y) * pitch;
    uchar* out = image.scanLine(y);
    if (colour) {
      // FreeType's BGRA is premultiplied, in the byte order of ARGB32 on little-endian.
      for (int x = 0; x < width; ++x)
        reinterpret_cast<QRgb*>(out)[x] =
            qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
    } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
      // Eight pixels a byte, the leftmost in the highest bit: pixel 10 is byte 1, mask 0x20.
      for (int x = 0; x < width; ++x)
        out[x] = (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0;
    } else {
      // Stretches the bitmap's own range of greys to 0..255; with 5 levels the top value 4 becomes
      // 255 and 2 becomes 127.
      const int grays = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
      for (int x = 0; x < width; ++x)
        out[x] = static_cast<uchar>(row[x] * 255 / grays);
    }
  }
  return image;
}

// An LCD rendering: three coverages a pixel, side by side or one above the other.
QImage SubpixelImageOf(const FT_Bitmap& bitmap, bool blueFirst) {
  const bool vertical = bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V;
  // The bitmap counts samples, not pixels, along the direction of the subpixels: 30 samples across
  // make 10 pixels.
  const unsigned width = vertical ? bitmap.width : bitmap.width / 3;
  const unsigned height = vertical ? bitmap.rows / 3 : bitmap.rows;
  if (width == 0 || height == 0 || width > kMostGlyphSide || height > kMostGlyphSide ||
      bitmap.buffer == nullptr || bitmap.pitch < 0) {
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  const auto pitch = static_cast<unsigned>(bitmap.pitch);
  for (unsigned y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (unsigned x = 0; x < width; ++x) {
      const unsigned char* first =
          vertical ? bitmap.buffer + 3 * y * pitch + x : bitmap.buffer + y * pitch + 3 * x;
      // A pixel's three samples are neighbours in a row for LCD and one row apart for LCD_V.
      const unsigned step = vertical ? pitch : 1;
      const int near = first[0], middle = first[step], far = first[2 * step];
      out[x] = blueFirst ? qRgb(far, middle, near) : qRgb(near, middle, far);
    }
  }
  return image;
}

}  // namespace

std::shared_ptr<TFace> TFace::Open(const TFontFileRef& file, int faceIndex, double pixelSize,
                                   const std::vector<TAxisValue>& axes, QString& reason) {
  std::shared_ptr<TFace> face(new TFace);
  face->FFile = FileKey(file);
  face->FStream = std::make_unique<TFontFileStream>(file);
  if (face->FStream->Stream() == nullptr) {
    reason = face->FStream->Reason();
    return nullptr;
  }
  if (faceIndex < 0 || FreeTypeLibrary() == nullptr) {
    reason = QStringLiteral("no face %1 in the file").arg(faceIndex);
    return nullptr;
  }
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = face->FStream->Stream();
  const FT_Error opened = FT_Open_Face(FreeTypeLibrary(), &args, faceIndex, &face->FFreeType);
  if (opened != 0) {
    // ~TFace closes a handle that is not null, so a failed open must leave none behind.
    face->FFreeType = nullptr;
    reason = FreeTypeError("FreeType cannot open the face", opened);
    return nullptr;
  }
  FT_Face ft = face->FFreeType;
  // The axes come first, so that the metrics read and the HarfBuzz font made below belong to the
  // chosen instance.
  SetAxes(ft, axes);
  const double size = std::clamp(pixelSize, 1.0, 1000.0);
  FT_Error sized = 0;
  if (FT_IS_SCALABLE(ft)) {
    // At 72 dots an inch a point is a pixel; the size goes in as 64ths, 16 pixels being 1024.
    sized = FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
  } else if (ft->num_fixed_sizes > 0) {
    const int strike = NearestStrike(ft, size);
    sized = FT_Select_Size(ft, strike);
    // A 64 pixel colour strike used for a size of 16 gives 0.25. Strikes without colour keep the
    // scale of 1 and are drawn at their own size.
    if (sized == 0 && FT_HAS_COLOR(ft) && ft->available_sizes[strike].y_ppem > 0)
      face->FScale = size / (ft->available_sizes[strike].y_ppem / 64.0);
  } else {
    sized = FT_Err_Invalid_Pixel_Size;
  }
  if (sized != 0 || ft->size == nullptr) {
    reason = FreeTypeError("FreeType cannot size the face", sized);
    return nullptr;
  }
  face->FAscent = ft->size->metrics.ascender / 64.0 * face->FScale;
  // FreeType's descender is negative below the baseline; the descent kept here is positive there.
  face->FDescent = -ft->size->metrics.descender / 64.0 * face->FScale;
  face->FSettings = RenderSettingsFor(ft, faceIndex, size);
  // The HarfBuzz font takes a reference of its own to the FreeType face, which ~TFace gives back
  // by destroying the font.
  face->FHarfBuzz = hb_ft_font_create_referenced(ft);
  // Positions as HarfBuzz gives them for the outlines (hinting moves pixels, not the pen), so
  // that a sample keeps the font's own spacing at every size.
  hb_ft_font_set_load_flags(face->FHarfBuzz,
                            FT_LOAD_NO_HINTING | (FT_HAS_COLOR(ft) ? FT_LOAD_COLOR : 0));
  return face;
}

// FT_Done_Face runs in the body, before the members are destroyed, because FreeType's face still
// refers to the stream that FStream owns.
TFace::~TFace() {
  if (FHarfBuzz != nullptr)
    hb_font_destroy(FHarfBuzz);
  if (FFreeType != nullptr)
    FT_Done_Face(FFreeType);
}

bool TFace::HasCharacter(char32_t character) const {
  return FT_Get_Char_Index(FFreeType, character) != 0;
}

// The returned reference stays good until a later call for a glyph not in the cache empties it, so
// don't hold it across calls. A glyph that failed to load is kept as an empty image and is not
// tried again until then.
const TGlyphImage& TFace::GlyphImage(unsigned glyph) {
  auto found = FGlyphs.find(glyph);
  if (found != FGlyphs.end())
    return found->second;
  // The bound is checked before adding, so the total may pass it by the last image added.
  if (FGlyphBytes > kMostGlyphBytes) {
    FGlyphs.clear();
    FGlyphBytes = 0;
  }
  TGlyphImage image = Rasterise(glyph);
  FGlyphBytes += static_cast<std::size_t>(image.Image.sizeInBytes()) + sizeof(TGlyphImage);
  return FGlyphs.emplace(glyph, std::move(image)).first->second;
}

TGlyphImage TFace::Rasterise(unsigned glyph) {
  FT_GlyphSlot slot = FFreeType->glyph;
  if (FT_Load_Glyph(FFreeType, glyph, FSettings.LoadFlags(FFreeType)) != 0)
    return {};
  if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
    // Colour glyphs' outlines (COLR layers) are drawn whole, not for subpixels.
    const bool subpixel = FSettings.Subpixel() && !FT_HAS_COLOR(FFreeType);
    // The filter belongs to the FreeType library, which other faces share, so it is set for this
    // one rendering and taken off again even if the rendering fails.
    if (subpixel)
      FT_Library_SetLcdFilter(FreeTypeLibrary(), FSettings.Filter());
    // A colour face under subpixel settings is rendered in plain grey mode; otherwise the
    // settings' own mode is used.
    const FT_Error rendered = FT_Render_Glyph(
        slot, subpixel || !FSettings.Subpixel() ? FSettings.RenderMode() : FT_RENDER_MODE_NORMAL);
    if (subpixel)
      FT_Library_SetLcdFilter(FreeTypeLibrary(), FT_LCD_FILTER_NONE);
    if (rendered != 0)
      return {};
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  const bool lcd =
      bitmap.pixel_mode == FT_PIXEL_MODE_LCD || bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V;
  TGlyphImage image{lcd ? SubpixelImageOf(bitmap, FSettings.BlueFirst()) : ImageOf(bitmap),
                    slot->bitmap_left, slot->bitmap_top};
  // Size and bearings shrink or grow together, or the glyph would leave its baseline: at 0.25 a 64
  // by 64 image with Left 4 and Top 56 becomes 16 by 16 with 1 and 14. At least one pixel is kept
  // each way.
  if (FScale != 1 && !image.Image.isNull()) {
    const int width = std::max(1, static_cast<int>(std::lround(image.Image.width() * FScale)));
    const int height = std::max(1, static_cast<int>(std::lround(image.Image.height() * FScale)));
    image.Image =
        image.Image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.Left = static_cast<int>(std::lround(image.Left * FScale));
    image.Top = static_cast<int>(std::lround(image.Top * FScale));
  }
  return image;
}

}  // namespace glyphdeck::render
