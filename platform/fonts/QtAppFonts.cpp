#include "QtAppFonts.h"

#include <fontconfig/fontconfig.h>

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfreetypefontdatabase_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "QtFontEngineCache.h"
#include "QtPrivateFontDatabase.h"
#include "SystemFontsByFamily.h"

namespace glyphdeck {
namespace {

// The fontconfig database registers every face with a FontFile as its handle; the faces that
// Qt makes up for its generic families have none.
const FontFile* FaceOf(const QtFontSize& size) {
  return static_cast<const FontFile*>(size.handle);
}

bool IsFaceOf(const QtFontSize& size, const QString& file) {
  const FontFile* face = FaceOf(size);
  return face != nullptr && face->fileName == file;
}

void ReleaseHandle(void* handle) {
  QGuiApplicationPrivate::platformIntegration()->fontDatabase()->releaseHandle(handle);
}

// Calls `visit` with the foundry, style and size of every face the family holds.
template <typename Visit>
void ForEachFace(const QtFontFamily& family, Visit visit) {
  for (int i = 0; i < family.count; ++i) {
    QtFontFoundry& foundry = *family.foundries[i];
    for (int j = 0; j < foundry.count; ++j) {
      QtFontStyle& style = *foundry.styles[j];
      for (int k = 0; k < style.count; ++k)
        visit(foundry, style, style.pixelSizes[k]);
    }
  }
}

bool HoldsFaceOf(const QtFontFamily& family, const QString& file) {
  bool holds = false;
  ForEachFace(family, [&](const QtFontFoundry&, const QtFontStyle&, const QtFontSize& size) {
    holds = holds || IsFaceOf(size, file);
  });
  return holds;
}

// Read in place: the system's every pattern may be looked at.
QUtf8StringView StringOf(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch)
    return {};
  return QUtf8StringView(reinterpret_cast<const char*>(value));
}

// The patterns that Qt added to fontconfig's application fonts for the file, one per face.
std::vector<int> PatternsOf(const FcFontSet& set, const QByteArray& file) {
  std::vector<int> patterns;
  for (int i = 0; i < set.nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(set.fonts[i], FC_FILE, 0, &name) == FcResultMatch &&
        file == reinterpret_cast<const char*>(name)) {
      patterns.push_back(i);
    }
  }
  return patterns;
}

// The patterns of the file that Qt has just added: the last ones of the set, since Qt appends
// a file's faces, and no other file has the name while this one is added. Faster than a walk
// over every application font, which a batch would pay once for each file before it.
std::vector<int> LastPatternsOf(const FcFontSet& set, const QByteArray& file) {
  std::vector<int> patterns;
  for (int i = set.nfont - 1; i >= 0; --i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(set.fonts[i], FC_FILE, 0, &name) != FcResultMatch ||
        file != reinterpret_cast<const char*>(name)) {
      break;
    }
    patterns.insert(patterns.begin(), i);
  }
  return patterns;
}

// The families of Qt's database that hold faces of the file (of its patterns in the set),
// the family of its first face first. Qt registers a face under the first family name
// fontconfig gives it, and a subfamily under one of the others.
std::vector<QtFontFamily*> FamiliesOf(const FcFontSet& set, const std::vector<int>& patterns,
                                      const QString& file) {
  std::vector<QtFontFamily*> families;
  auto* db = QFontDatabasePrivate::instance();
  for (const int pattern : patterns) {
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(set.fonts[pattern], FC_FAMILY, k, &name) == FcResultMatch;
         ++k) {
      QtFontFamily* family = db->family(QString::fromUtf8(reinterpret_cast<const char*>(name)),
                                        QFontDatabasePrivate::RequestFamily);
      if (family != nullptr && HoldsFaceOf(*family, file) &&
          std::find(families.begin(), families.end(), family) == families.end()) {
        families.push_back(family);
      }
    }
  }
  return families;
}

std::vector<QtFontFamily*> FamiliesOf(const QString& file) {
  const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
  if (set == nullptr)
    return {};
  return FamiliesOf(*set, PatternsOf(*set, file.toUtf8()), file);
}

// The names that draw a file in its own faces, each with the family of its file.
QHash<QString, QString>& FaceFamilies() {
  static QHash<QString, QString> families;
  return families;
}

// Registers a copy of each face that the family holds of the file under a foundry of its
// own in the family. A family of its own would do for drawing the file, but Qt's matching
// would take it for requests of no family it has ("monospace" where fontconfig names none),
// where a foundry of a family the file brings anyway changes nothing.
QString RegisterOwnFoundry(const QtFontFamily& family, const QString& file) {
  static int made = 0;
  const QString foundryName = QStringLiteral("Glyphdeck %1").arg(++made);
  QSupportedWritingSystems writingSystems;
  for (int i = 0; i < QFontDatabase::WritingSystemsCount; ++i) {
    if (family.writingSystems[i] == QtFontFamily::Supported)
      writingSystems.setSupported(QFontDatabase::WritingSystem(i));
  }
  struct TFace {
    const QtFontStyle* Style;
    int PixelSize;
    const FontFile* File;
  };
  std::vector<TFace> faces;
  ForEachFace(family, [&](const QtFontFoundry&, const QtFontStyle& style, const QtFontSize& size) {
    if (IsFaceOf(size, file))
      faces.push_back({&style, style.smoothScalable ? 0 : size.pixelSize, FaceOf(size)});
  });
  // A file of one style has it registered as the style it is asked for (regular), in which Qt
  // draws the face as it is: Qt's match stops at an exact style, where for a bold face asked
  // for as regular it would go on to compare every family of the system's.
  const bool oneStyle = std::all_of(faces.begin(), faces.end(), [&](const TFace& face) {
    return face.Style == faces.front().Style;
  });
  // Registering adds to the family's foundries, so the faces are read first.
  for (const TFace& face : faces) {
    const QtFontStyle& style = *face.Style;
    QPlatformFontDatabase::registerFont(
        family.name, style.styleName, foundryName,
        oneStyle ? QFont::Normal : QFont::Weight(style.key.weight),
        oneStyle ? QFont::StyleNormal : QFont::Style(style.key.style),
        oneStyle ? QFont::Unstretched : QFont::Stretch(style.key.stretch), style.antialiased,
        style.smoothScalable, face.PixelSize, family.fixedPitch, writingSystems,
        new FontFile{face.File->fileName, face.File->indexValue});
  }
  // Qt names a family of several foundries with the foundry added, in the request as in the
  // engine it resolves to.
  const QString name = family.name + QStringLiteral(" [") + foundryName + QLatin1Char(']');
  FaceFamilies().insert(name, family.name);
  return name;
}

// The file of the pattern's face when it is one of another file under the family, foundry and
// style name.
FontFile* FaceOfOtherFile(FcPattern* pattern, const QString& family, const QString& foundry,
                          const QString& style, const QByteArray& removedFile) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
      removedFile == reinterpret_cast<const char*>(file) ||
      QAnyStringView::compare(StringOf(pattern, FC_FAMILY), family, Qt::CaseInsensitive) != 0 ||
      QAnyStringView::compare(StringOf(pattern, FC_STYLE), style) != 0 ||
      QAnyStringView::compare(StringOf(pattern, FC_FOUNDRY), foundry, Qt::CaseInsensitive) != 0) {
    return nullptr;
  }
  FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
  return new FontFile{QString::fromLocal8Bit(reinterpret_cast<const char*>(file)), index};
}

// The face of another source (another file, a system font) registered under the family,
// foundry and style name: the one a face of the removed file took the place of, if any (none
// for the file's own foundry).
FontFile* DisplacedFace(const QString& family, const QString& foundry, const QString& style,
                        const QByteArray& removedFile) {
  if (const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication)) {
    for (int i = 0; i < added->nfont; ++i) {
      if (FontFile* face = FaceOfOtherFile(added->fonts[i], family, foundry, style, removedFile))
        return face;
    }
  }
  for (FcPattern* pattern : SystemFontsOfFamily(family)) {
    if (FontFile* face = FaceOfOtherFile(pattern, family, foundry, style, removedFile))
      return face;
  }
  return nullptr;
}

template <typename T, typename Drop>
void RemoveIf(T*& items, int& count, Drop drop) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (!drop(items[i]))
      items[kept++] = items[i];
  }
  count = kept;
}

// Takes the file's faces out of the family; where `shared`, a face of another source that
// one of them had taken the place of is put back (none of the foundry of its own copies).
void TakeOutFacesOf(QtFontFamily& family, const QString& file, const QString& ownFoundry,
                    bool shared) {
  const QByteArray fileName = file.toUtf8();
  for (int i = 0; i < family.count; ++i) {
    QtFontFoundry& foundry = *family.foundries[i];
    for (int j = 0; j < foundry.count; ++j) {
      QtFontStyle& style = *foundry.styles[j];
      int count = style.count;
      RemoveIf(style.pixelSizes, count, [&](QtFontSize& size) {
        if (!IsFaceOf(size, file))
          return false;
        ReleaseHandle(size.handle);
        size.handle = shared && foundry.name != ownFoundry
                          ? DisplacedFace(family.name, foundry.name, style.styleName, fileName)
                          : nullptr;
        return size.handle == nullptr;
      });
      style.count = count;
    }
    RemoveIf(foundry.styles, foundry.count, [](QtFontStyle* style) {
      const bool empty = style->count == 0;
      if (empty)
        delete style;
      return empty;
    });
  }
  RemoveIf(family.foundries, family.count, [](QtFontFoundry* foundry) {
    const bool empty = foundry->count == 0;
    if (empty)
      delete foundry;
    return empty;
  });
  if (family.count == 0)
    std::memset(family.writingSystems, 0, sizeof family.writingSystems);
}

void RemovePatternsOf(const QString& file) {
  FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
  if (set == nullptr)
    return;
  const std::vector<int> removed = PatternsOf(*set, file.toUtf8());
  int kept = 0;
  for (int i = 0; i < set->nfont; ++i) {
    if (std::find(removed.begin(), removed.end(), i) != removed.end()) {
      FcPatternDestroy(set->fonts[i]);
    } else {
      set->fonts[kept++] = set->fonts[i];
    }
  }
  set->nfont = kept;
}

// The fonts Qt had loaded when the open run of changes began, and what the run changed.
struct TOpenBatch {
  TKeptFontEngines Held;
  TChangedFonts Changed;
};

std::optional<TOpenBatch>& OpenBatch() {
  static std::optional<TOpenBatch> batch;
  return batch;
}

// Puts back the engines loaded since the last change that this one leaves right.
void PutBackWhatTheChangeLeaves(TKeptFontEngines& kept, const QStringList& families,
                                const QString& file) {
  TChangedFonts changed;
  changed.Add(families, file);
  kept.PutBack(changed);
}

// Has the open run's held engines sorted against the change too, when the run ends.
void NoteInOpenBatch(const QStringList& families, const QString& file) {
  if (std::optional<TOpenBatch>& batch = OpenBatch())
    batch->Changed.Add(families, file);
}

// Qt reads the file; its faces are counted and its families found in what Qt registered.
TQtAppFont RegisterAppFont(const QString& file) {
  TQtAppFont font;
  font.Id = QFontDatabase::addApplicationFont(file);
  if (font.Id < 0)
    return font;
  font.File = file;
  const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
  if (set == nullptr)
    return font;
  const std::vector<int> patterns = LastPatternsOf(*set, file.toUtf8());
  font.Faces = static_cast<int>(patterns.size());
  const std::vector<QtFontFamily*> families = FamiliesOf(*set, patterns, file);
  for (const QtFontFamily* family : families)
    font.Families.append(family->name);
  if (!families.empty())
    font.FaceFamily = RegisterOwnFoundry(*families.front(), file);
  return font;
}

}  // namespace

QStringList QtFontFamilies() {
  const auto* db = QFontDatabasePrivate::ensureFontDatabase();
  QStringList families;
  families.reserve(db->count);
  for (int i = 0; i < db->count; ++i) {
    const QtFontFamily& family = *db->families[i];
    if (!family.populated || family.count > 0)  // the rule of QFontDatabase::families()
      families.append(family.name);
  }
  return families;
}

TQtAppFont AddQtAppFont(const QString& file) {
  TKeptFontEngines kept;
  TQtAppFont font = RegisterAppFont(file);
  PutBackWhatTheChangeLeaves(kept, font.Families, file);
  NoteInOpenBatch(font.Families, file);
  return font;
}

void RemoveQtAppFont(const TQtAppFont& font, bool alone, bool keepLoaded) {
  auto* db = QFontDatabasePrivate::instance();
  if (font.Id < 0 || font.Id >= db->applicationFonts.size())
    return;
  // What Qt's removal and the rebuild after it come to: the file's faces gone and the faces
  // they had taken the place of back, the other families untouched, and the fallback lists
  // kept (a list that names an emptied family skips it), as are the engines of other fonts.
  // The copies under the file's own foundry go with the faces they copy.
  std::optional<TKeptFontEngines> kept;
  if (keepLoaded)
    kept.emplace();
  else
    QFontCache::instance()->clear();
  QString ownFoundry, familyName;
  QFontDatabasePrivate::parseFontName(font.FaceFamily, ownFoundry, familyName);
  for (QtFontFamily* family : FamiliesOf(font.File))
    TakeOutFacesOf(*family, font.File, ownFoundry, !alone);
  FaceFamilies().remove(font.FaceFamily);
  db->applicationFonts[font.Id] = QFontDatabasePrivate::ApplicationFont();
  RemovePatternsOf(font.File);
  if (kept)
    PutBackWhatTheChangeLeaves(*kept, font.Families, font.File);
  NoteInOpenBatch(font.Families, font.File);
  Q_EMIT qGuiApp->fontDatabaseChanged();
}

void BeginQtAppFontBatch() {
  if (!OpenBatch())
    OpenBatch().emplace();
}

void EndQtAppFontBatch() {
  if (std::optional<TOpenBatch>& batch = OpenBatch()) {
    batch->Held.PutBack(batch->Changed);
    batch.reset();
  }
}

QString FamilyOfFaces(const QString& faceFamily) {
  return FaceFamilies().value(faceFamily);
}

}  // namespace glyphdeck
