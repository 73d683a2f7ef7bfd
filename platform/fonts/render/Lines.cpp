#include "Lines.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "BoundedCache.h"
#include "ConfigChange.h"
#include "Faces.h"

namespace glyphdeck::render {
namespace {

// About 10 MB of shaped glyphs; a page of rows and a memo are a few thousand.
constexpr std::size_t kMostShapedGlyphs = 200'000;
constexpr std::size_t kMostImageBytes = 32u << 20;
constexpr std::size_t kLineCost = 16;

QString FontKey(const TSampleFont& font) {
  QStringList parts{QString::fromStdString(FileKey(font.File)),
                    QString::number(font.FaceIndex),
                    font.Family,
                    QString::number(int{font.Bold} * 2 + int{font.Italic}),
                    QString::number(font.PixelSize, 'g', 17),
                    QString::fromStdString(font.Language)};
  for (const TFontFeature& feature : font.Features)
    parts << QString::fromStdString(feature.Tag) + QLatin1Char('=') +
                 QString::number(feature.Value);
  for (const TAxisValue& axis : font.Axes)
    parts << QString::fromStdString(axis.Tag) + QLatin1Char('=') +
                 QString::number(axis.Value, 'g', 9);
  return parts.join(QChar(u'\x1f'));
}

// A line's image: the line, the colour and whether it is drawn onto opaque pixels.
using TImageKey = std::tuple<const TShapedLine*, QRgb, bool>;

struct TImageKeyHash {
  std::size_t operator()(const TImageKey& key) const {
    return (std::hash<const void*>()(std::get<0>(key)) * 31 + std::get<1>(key)) * 2 +
           std::get<2>(key);
  }
};

// Each face asked once in a row: a line's runs mostly take turns between a few faces.
bool Draws(const TShapedLine& line, const TForgottenFiles& files) {
  const TFace* asked = nullptr;
  const auto isOfFiles = [&](const TFace& face) {
    if (&face == asked)
      return false;
    asked = &face;
    return files.Is(face.File(), face.Identity());
  };
  return isOfFiles(*line.Face) ||
         std::any_of(line.Runs.begin(), line.Runs.end(),
                     [&](const TGlyphRun& run) { return isOfFiles(*run.Face); });
}

// A line's image; it holds the line, so the line's address, its key, is not taken by another
// line while the image is kept.
struct TKeptImage {
  std::shared_ptr<const TShapedLine> Line;
  std::shared_ptr<const TLineImage> Image;
};

struct TCaches {
  TConfigWatch Config;
  TBoundedCache<QString, std::shared_ptr<const TShapedLine>> Shaped{kMostShapedGlyphs};
  TBoundedCache<TImageKey, TKeptImage, TImageKeyHash> Images{kMostImageBytes};
};

TCaches& Caches() {
  static TCaches caches;
  if (caches.Config.Changed()) {
    caches.Shaped.EraseIf([](const auto&, const auto&) { return true; });
    caches.Images.EraseIf([](const auto&, const auto&) { return true; });
  }
  return caches;
}

// A line's text as a key: the font's key, the direction and the text.
QString LineKey(const TSampleFont& font, const QString& text, TDirection direction) {
  return FontKey(font) + QChar(u'\x1e') + QString::number(static_cast<int>(direction)) + text;
}

}  // namespace

TDrawnLine LineFor(const TSampleFont& font, const QString& text, TDirection direction) {
  TDrawnLine line;
  line.Face = FaceOf(font, line.Result.Reason);
  if (!line.Face)
    return line;
  TCaches& caches = Caches();
  const QString key = LineKey(font, text, direction);
  const std::shared_ptr<const TShapedLine>* cached = caches.Shaped.Find(key);
  if (cached == nullptr || (*cached)->Face != line.Face) {
    auto shaped = std::make_shared<const TShapedLine>(ShapeLine(line.Face, font, text, direction));
    cached = &caches.Shaped.Put(key, shaped, shaped->GlyphCount() + kLineCost);
  }
  line.Shaped = *cached;
  line.Result.Drawn = true;
  line.Result.Width = line.Shaped->Width;
  line.Result.Ascent = line.Face->Ascent();
  line.Result.Descent = line.Face->Descent();
  return line;
}

std::shared_ptr<const TLineImage> LineImageFor(const TDrawnLine& line, QRgb colour,
                                               bool ontoOpaquePixels) {
  TCaches& caches = Caches();
  const TImageKey key(line.Shaped.get(), colour, ontoOpaquePixels);
  if (const TKeptImage* kept = caches.Images.Find(key); kept != nullptr)
    return kept->Image;
  auto image =
      std::make_shared<const TLineImage>(RasteriseLine(*line.Shaped, colour, ontoOpaquePixels));
  const std::size_t cost =
      static_cast<std::size_t>(image->Image.sizeInBytes() + image->Keep.sizeInBytes()) + kLineCost;
  return caches.Images.Put(key, {line.Shaped, image}, cost).Image;
}

void ForgetLines(const TForgottenFiles& files) {
  TCaches& caches = Caches();
  caches.Shaped.EraseIf([&](const auto&, const auto& line) { return Draws(*line, files); });
  caches.Images.EraseIf(
      [&](const auto&, const TKeptImage& kept) { return Draws(*kept.Line, files); });
}

}  // namespace glyphdeck::render
