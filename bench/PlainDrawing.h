// What the drawing benchmarks' floors draw with: FreeType and HarfBuzz alone, one face, no
// fallback faces, no caches beyond the face itself.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace glyphdeck::bench {

class TPlainLibrary {
 public:
  TPlainLibrary();
  ~TPlainLibrary();
  TPlainLibrary(const TPlainLibrary&) = delete;
  TPlainLibrary& operator=(const TPlainLibrary&) = delete;
  FT_LibraryRec_* Get() const { return FLibrary; }

 private:
  FT_LibraryRec_* FLibrary = nullptr;
};

class TPlainFace {
 public:
  // Opens the file's first face at the pixel size.
  TPlainFace(const TPlainLibrary& library, const std::string& path, double pixelSize);
  ~TPlainFace();
  TPlainFace(TPlainFace&& other) noexcept;
  TPlainFace& operator=(TPlainFace&&) = delete;
  TPlainFace(const TPlainFace&) = delete;
  TPlainFace& operator=(const TPlainFace&) = delete;

  bool Usable() const { return FFace != nullptr; }
  // Shapes each line of the text with HarfBuzz and draws its glyphs, rendered by FreeType,
  // into the image (Format_Alpha8), the first line's top left at the point, lines wrapped at
  // the image's width. Returns the y below the last line drawn.
  int Draw(QImage& image, QPoint topLeft, const QString& text) const;

 private:
  FT_FaceRec_* FFace = nullptr;
  hb_font_t* FFont = nullptr;
};

}  // namespace glyphdeck::bench
