// The sample renderer: draws a text in a face of a font file, or in a family that fontconfig
// resolves, by FreeType and HarfBuzz, without registering anything with Qt's font database.
//
// The door that ui/ calls (everything else in this folder is private to it):
//   TSampleFont      which face: a file (by the checked descriptor the session table keeps, or
//                    by path for a file not installed) with its face index, or a family of the
//                    system or the session; the pixel size, OpenType features, axis values.
//   MeasureSample    width, ascent and descent of a one-line text, without drawing it.
//   DrawSample       draws it onto a QPainter in the painter's pen colour, its top left at a
//                    point (its baseline the ascent lower); returns what MeasureSample does.
//   RenderSample     the same into a new QImage of the text's size.
//   SampleFaceDetails the axes, named instances and layout features (and the rest of what
//                    the file says of itself) of the face a sample is drawn in.
//   ForgetFontFile   drops everything held of a file (call it when the file is removed, while
//                    its descriptor is still open): the next draw opens it again; nothing of
//                    it is drawn from a cache after, also where it was opened by another name
//                    (a family or fallback face that fontconfig found through a link to it).
//                    ForgetFontFiles does it for several files in one pass over the caches.
// Family and fallback faces come from fontconfig's current configuration; when that is
// replaced (FcInitBringUptoDate after the session's fonts change), all that was matched
// through it is matched again.
//   TParagraphLayout (ParagraphLayout.h) a multi-line layout for paragraphs.
// Characters the face lacks are drawn in the faces fontconfig sorts for their language; bidi
// runs are shaped in their direction and mirrored; glyphs are rasterised with the rendering
// settings fontconfig gives for the face (antialiasing, hinting and its style, autohinting,
// embedded bitmaps, subpixel order and LCD filter), blended linearly as Qt's FreeType engine
// blends them; glyphs rendered for subpixels keep them onto opaque pixels (an opaque image or
// pixmap, a widget) and are grey onto transparent ones, as Qt draws them.
//
// A result always tells whether anything was drawn and, when not, why (a file FreeType cannot
// open, a face index past the file's faces, a family no font has); a damaged file never
// crashes the renderer.
//
// Threads: every call may be made from any thread; the caches are shared and guarded by one
// lock, so calls from several threads run one at a time while they touch FreeType, HarfBuzz
// or fontconfig (QPainter itself is the caller's: paint on the thread that owns the device).
// Text positions are UTF-16 indices of the QString given.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/iFaceDetails.h"

class QPainter;

namespace glyphdeck::render {

// An OpenType feature ("liga", "smcp", "ss01"...) and its value (0 off, 1 on, or an
// alternate's number), for the whole text.
struct TFontFeature {
  std::string Tag;
  std::uint32_t Value = 1;
  bool operator==(const TFontFeature&) const = default;
};

// A variation axis ("wght", "wdth"...) at a value in the axis's own units.
struct TAxisValue {
  std::string Tag;
  float Value = 0;
  bool operator==(const TAxisValue&) const = default;
};

// A font file: by an open descriptor of it (>= 0; the renderer reads through a duplicate of
// it, so the caller may close its own at any time) or, when Descriptor is -1, by its path,
// opened with the same checks an installation makes. Two references name the same file when
// they have the same descriptor number or the same path; the renderer also checks the file's
// identity (device, inode, size, time), so a descriptor number used again for another file is
// never drawn from the first one's cache.
struct TFontFileRef {
  int Descriptor = -1;
  std::string Path;

  static TFontFileRef FromDescriptor(int descriptor) { return {descriptor, {}}; }
  static TFontFileRef FromPath(std::string path) { return {-1, std::move(path)}; }
  bool operator==(const TFontFileRef&) const = default;
};

// The face a sample is drawn in: a face of a file when File names one (Descriptor >= 0 or a
// Path), else the family of the system or the session that fontconfig matches for Family
// (with Bold and Italic). A face index counts the faces of a collection from 0.
struct TSampleFont {
  TFontFileRef File;
  int FaceIndex = 0;

  QString Family;
  bool Bold = false;
  bool Italic = false;

  double PixelSize = 16;
  // A language tag ("ja", "ar", "hi") for shaping and for choosing fallback faces; empty for
  // the one the text's script and the user's locale suggest.
  std::string Language;
  std::vector<TFontFeature> Features;
  std::vector<TAxisValue> Axes;

  static TSampleFont OfFile(TFontFileRef file, int faceIndex, double pixelSize) {
    TSampleFont font;
    font.File = std::move(file);
    font.FaceIndex = faceIndex;
    font.PixelSize = pixelSize;
    return font;
  }
  static TSampleFont OfFamily(QString family, double pixelSize) {
    TSampleFont font;
    font.Family = std::move(family);
    font.PixelSize = pixelSize;
    return font;
  }
  bool operator==(const TSampleFont&) const = default;
};

// What a sample takes: its advance and the face's ascent and descent (both positive, in
// pixels, of the face asked for; fallback faces may reach beyond them). Drawn is false when
// nothing could be drawn, Reason then says why ("cannot open the file: ...").
struct TSampleResult {
  bool Drawn = false;
  QString Reason;
  double Width = 0;
  double Ascent = 0;
  double Descent = 0;
  double Height() const { return Ascent + Descent; }
};

TSampleResult MeasureSample(const TSampleFont& font, const QString& text);

TSampleResult DrawSample(QPainter& painter, const QPointF& topLeft, const TSampleFont& font,
                         const QString& text);

// The image is the text's width (rounded up) by its ascent plus descent, transparent, with
// the text in the colour; a null image when nothing is drawn.
struct TRenderedSample {
  TSampleResult Result;
  QImage Image;
};
TRenderedSample RenderSample(const TSampleFont& font, const QString& text, QRgb colour);

// Of the sample's file, or of the face fontconfig matches for its family; none when no face
// opens.
std::optional<TFaceDetails> SampleFaceDetails(const TSampleFont& font);

void ForgetFontFile(const TFontFileRef& file);
// The same for several files, in one pass over the caches.
void ForgetFontFiles(const std::vector<TFontFileRef>& files);

}  // namespace glyphdeck::render
