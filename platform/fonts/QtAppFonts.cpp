#include "QtAppFonts.h"

#include <fontconfig/fontconfig.h>

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfreetypefontdatabase_p.h>
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "QtPrivateFontDatabase.h"

namespace glyphdeck {
namespace {

// Calls `visit` with the file name of every face the family holds (empty for the faces
// that Qt makes up for its generic families).
template <typename Visit>
void ForEachFace(const QtFontFamily& family, Visit visit) {
  for (int i = 0; i < family.count; ++i) {
    const QtFontFoundry& foundry = *family.foundries[i];
    for (int j = 0; j < foundry.count; ++j) {
      const QtFontStyle& style = *foundry.styles[j];
      for (int k = 0; k < style.count; ++k) {
        // The fontconfig database registers every face with a FontFile as its handle.
        const auto* face = static_cast<const FontFile*>(style.pixelSizes[k].handle);
        visit(face != nullptr ? face->fileName : QString());
      }
    }
  }
}

bool HoldsFaceOf(const QtFontFamily& family, const QString& file) {
  bool holds = false;
  ForEachFace(family, [&](const QString& face) { holds = holds || face == file; });
  return holds;
}

bool HoldsOnlyFacesOf(const QtFontFamily& family, const QString& file) {
  bool only = true;
  ForEachFace(family, [&](const QString& face) { only = only && face == file; });
  return only;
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

// The families of Qt's database that hold faces of the file. Qt registers a face under the
// first family name fontconfig gives it, and a subfamily under one of the others.
std::vector<QtFontFamily*> FamiliesOf(const QString& file) {
  std::vector<QtFontFamily*> families;
  const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
  if (set == nullptr)
    return families;
  auto* db = QFontDatabasePrivate::instance();
  for (const int pattern : PatternsOf(*set, file.toUtf8())) {
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(set->fonts[pattern], FC_FAMILY, k, &name) == FcResultMatch;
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

void Empty(QtFontFamily& family) {
  while (family.count > 0)
    delete family.foundries[--family.count];  // releases the faces' handles
  std::free(family.foundries);
  family.foundries = nullptr;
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

int AddQtAppFont(const QString& file, QStringList& families) {
  families.clear();
  const int id = QFontDatabase::addApplicationFont(file);
  if (id >= 0) {
    for (const QtFontFamily* family : FamiliesOf(file))
      families.append(family->name);
  }
  return id;
}

void RemoveQtAppFont(int id, const QString& file, bool alone) {
  const std::vector<QtFontFamily*> families = FamiliesOf(file);
  auto* db = QFontDatabasePrivate::instance();
  const bool direct =
      alone && id >= 0 && id < db->applicationFonts.size() &&
      std::all_of(families.begin(), families.end(),
                  [&](const QtFontFamily* family) { return HoldsOnlyFacesOf(*family, file); });
  if (!direct) {
    QFontDatabase::removeApplicationFont(id);
    return;
  }
  // What Qt's removal and the rebuild after it come to for a file that no other font shares
  // a family with: the file's faces and families gone, the other families untouched, and the
  // fallback lists kept (a list that names one of these families skips it once it is empty).
  for (QtFontFamily* family : families)
    Empty(*family);
  db->applicationFonts[id] = QFontDatabasePrivate::ApplicationFont();
  RemovePatternsOf(file);
  QFontCache::instance()->clear();
  Q_EMIT qGuiApp->fontDatabaseChanged();
}

}  // namespace glyphdeck
