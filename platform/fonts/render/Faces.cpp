/*
 * Finds an open face for a file or a family, reusing it while the file stays the same. FaceOf
 * turns a family into a path and index through MatchFamily and then goes the same way as a sample
 * with a file, through FaceOfFile. Two caches are kept for the life of the process: opened faces,
 * checked against the file's identity at each use, and family matches, dropped when fontconfig's
 * configuration changes.
 */
#include "Faces.h"

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#include "BoundedCache.h"
#include "ConfigChange.h"

namespace glyphdeck::render {
namespace {

// Open faces kept; each holds a descriptor and FreeType's tables of the face. Enough for the
// rows of a few pages of "Try As Is" (40 a page), so that paging back draws from open faces.
constexpr std::size_t kMostFaces = 256;

// The outcome of one attempt to open: either Face is set, or it is null and Reason says why.
// Identity tells whether the outcome still fits the file.
struct TOpened {
  std::shared_ptr<TFace> Face;
  QString Reason;
  TFileIdentity Identity;
};

// Sizes and axis values are compared exactly and the axes in their order, so the same axes listed
// in another order make a separate entry.
struct TFaceKey {
  std::string File;
  int Index = 0;
  double PixelSize = 0;
  std::vector<TAxisValue> Axes;
  bool operator==(const TFaceKey&) const = default;
};

struct TFaceKeyHash {
  std::size_t operator()(const TFaceKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.File);
    hash = hash * 31 + std::hash<int>()(key.Index);
    hash = hash * 31 + std::hash<double>()(key.PixelSize);
    for (const TAxisValue& axis : key.Axes)
      hash = hash * 31 + std::hash<std::string>()(axis.Tag) + std::hash<float>()(axis.Value);
    return hash;
  }
};

TBoundedCache<TFaceKey, TOpened, TFaceKeyHash>& OpenedFaces() {
  static TBoundedCache<TFaceKey, TOpened, TFaceKeyHash> faces(kMostFaces);
  return faces;
}

struct TMatchedFile {
  std::string Path;
  int Index = 0;
};

// The file and face fontconfig matches for a family, until its configuration changes.
const TMatchedFile& MatchFamily(const QString& family, bool bold, bool italic) {
  static TConfigWatch config;
  static std::map<std::tuple<QString, bool, bool>, TMatchedFile> matched;
  // The check comes before the look-up, or a match from the old configuration could be returned.
  if (config.Changed())
    matched.clear();
  const auto key = std::make_tuple(family, bold, italic);
  auto found = matched.find(key);
  if (found != matched.end())
    return found->second;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // FcFontMatch expects a pattern that has been through both substitutions, which add the user's
  // rules and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  TMatchedFile file;
  FcChar8* path = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path belongs to the match, so it is copied before the match is destroyed.
    file.Path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.Index);
  }
  if (match != nullptr)
    FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  // A family without a match is stored too, with an empty path, which FaceOf reads as no font.
  return matched.emplace(key, std::move(file)).first->second;
}

}  // namespace

std::shared_ptr<TFace> FaceOfFile(const TFontFileRef& file, int faceIndex, double pixelSize,
                                  const std::vector<TAxisValue>& axes, QString& reason) {
  const TFaceKey key{FileKey(file), faceIndex, pixelSize, axes};
  TFileIdentity now;
  if (!IdentityOf(file, now)) {
    // What was opened under this key no longer has a file behind it that can be checked, so it is
    // dropped.
    OpenedFaces().Erase(key);
    reason = QStringLiteral("cannot open the file: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return nullptr;
  }
  // A path may now lead to another file, or the file may have been rewritten; the identity tells,
  // and the face is then opened anew and put under the same key.
  if (const TOpened* opened = OpenedFaces().Find(key);
      opened != nullptr && opened->Identity == now) {
    reason = opened->Reason;
    return opened->Face;
  }
  TOpened opened;
  opened.Face = TFace::Open(file, faceIndex, pixelSize, axes, opened.Reason);
  // The identity comes from the descriptor the face reads through, since the file at the path
  // could have been replaced after the check above. A failed opening has just that earlier check
  // to go by.
  opened.Identity = opened.Face ? opened.Face->Identity() : now;
  reason = opened.Reason;
  // The caller shares ownership, so a face in use outlives its removal from the cache.
  return OpenedFaces().Put(key, std::move(opened), 1).Face;
}

std::shared_ptr<TFace> FaceOf(const TSampleFont& font, QString& reason) {
  // A descriptor or a path takes precedence over the family; Bold and Italic count just in the
  // family's match.
  if (font.File.Descriptor >= 0 || !font.File.Path.empty())
    return FaceOfFile(font.File, font.FaceIndex, font.PixelSize, font.Axes, reason);
  const TMatchedFile& matched = MatchFamily(font.Family, font.Bold, font.Italic);
  if (matched.Path.empty()) {
    reason = QStringLiteral("no font for the family %1").arg(font.Family);
    return nullptr;
  }
  return FaceOfFile(TFontFileRef::FromPath(matched.Path), matched.Index, font.PixelSize, font.Axes,
                    reason);
}

void ForgetFaces(const TForgottenFiles& files) {
  // The key finds entries whose file is gone, the identity those opened under another name.
  OpenedFaces().EraseIf([&](const TFaceKey& key, const TOpened& opened) {
    return files.Is(key.File, opened.Identity);
  });
}

}  // namespace glyphdeck::render
