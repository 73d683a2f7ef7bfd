// Application fonts through Qt's public API. Adding a file costs what the file has; taking
// one back clears Qt's whole font database, which Qt rebuilds, reading every system font and
// every application font again, when text is next measured or drawn. So files are taken back
// from Qt together, before the event loop goes on to anything else (a paint included): a batch
// or a step costs one rebuild, however many files it removes and lines it logs.
#include "platform/fonts/QtAppFonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <vector>

namespace glyphdeck {
namespace {

// Qt opens an application font by its name again at every rebuild, and may do so until the
// removal reaches it; so each file is added under a descriptor of Qt's own, closed only then.
// That way no other file can take over the name in the meantime either.
QHash<int, int>& QtDescriptors() {  // by application font id
  static QHash<int, int> descriptors;
  return descriptors;
}

class TPendingRemovals : public QObject {
 public:
  // An event for each removal, so that none is left waiting on an event that an ended
  // QCoreApplication dropped; the first takes all.
  void Add(int id) {
    FIds.push_back(id);
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User)
      return QObject::event(event);
    for (const int id : FIds) {
      QFontDatabase::removeApplicationFont(id);
      ::close(QtDescriptors().take(id));
    }
    FIds.clear();
    return true;
  }

 private:
  std::vector<int> FIds;
};

TPendingRemovals& PendingRemovals() {
  static TPendingRemovals* removals = new TPendingRemovals;  // lives as long as the program
  return *removals;
}

QString StringAt(FcPattern* pattern, const char* object, int index) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch)
    return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// The families Qt registers the face under: the first family fontconfig gives it, and each
// other one that is a subfamily (named in the same language, with a style name of its own)
// rather than an alias.
void AppendFamiliesOf(FcPattern* face, QStringList& families) {
  const QString family = StringAt(face, FC_FAMILY, 0);
  if (family.isEmpty())
    return;
  families.append(family);
  const QString style = StringAt(face, FC_STYLE, 0);
  const QString language = StringAt(face, FC_FAMILYLANG, 0);
  for (int k = 1;; ++k) {
    const QString other = StringAt(face, FC_FAMILY, k);
    if (other.isEmpty())
      break;
    const QString otherStyle = StringAt(face, FC_STYLE, k);
    const QString otherLanguage = StringAt(face, FC_FAMILYLANG, k);
    if ((otherLanguage.isEmpty() ? language : otherLanguage) == language && !otherStyle.isEmpty() &&
        otherStyle != style) {
      families.append(other);
    }
  }
}

// How to ask Qt for the face: its family of the foundry Qt registered it under (so that a face
// of another foundry with the same style does not stand in for it), its style name, weight and
// slant.
void TakeFace(FcPattern* face, TQtAppFont& font) {
  font.FaceFamily = StringAt(face, FC_FAMILY, 0);
  if (const QString foundry = StringAt(face, FC_FOUNDRY, 0); !foundry.isEmpty())
    font.FaceFamily += QStringLiteral(" [") + foundry + QLatin1Char(']');
  font.FaceStyleName = StringAt(face, FC_STYLE, 0);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
  font.FaceWeight = static_cast<QFont::Weight>(FcWeightToOpenType(weight));
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(face, FC_SLANT, 0, &slant);
  font.FaceSlant = slant == FC_SLANT_ITALIC    ? QFont::StyleItalic
                   : slant == FC_SLANT_OBLIQUE ? QFont::StyleOblique
                                               : QFont::StyleNormal;
}

// Qt's fontconfig database adds a pattern for each face it reads to fontconfig's application
// fonts, under the name Qt read the file by.
void CountFacesAndFamilies(TQtAppFont& font) {
  FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
  const QByteArray name = font.File.toUtf8();
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
        name == reinterpret_cast<const char*>(path)) {
      if (font.Faces++ == 0)
        TakeFace(set->fonts[i], font);
      AppendFamiliesOf(set->fonts[i], font.Families);
    }
  }
  font.Families.removeDuplicates();
}

}  // namespace

QStringList QtFontFamilies() {
  // Qt lists a family that several foundries make once per foundry, as "family [foundry]".
  static const QRegularExpression foundry(QStringLiteral(" \\[[^\\[\\]]*\\]$"));
  QStringList families = QFontDatabase::families();
  for (QString& family : families)
    family.remove(foundry);
  families.removeDuplicates();
  return families;
}

TQtAppFont AddQtAppFont(const QString& file) {
  TQtAppFont font;
  const int descriptor = ::open(file.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
    return font;
  const QString name = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(descriptor);
  font.Id = QFontDatabase::addApplicationFont(name);
  if (font.Id < 0) {
    ::close(descriptor);
    return font;
  }
  QtDescriptors().insert(font.Id, descriptor);
  font.File = name;
  CountFacesAndFamilies(font);
  return font;
}

void RemoveQtAppFont(const TQtAppFont& font, bool, bool) {
  // Qt puts back what the file's faces had taken the place of when it rebuilds, and drops
  // every font it has loaded.
  if (font.Id >= 0)
    PendingRemovals().Add(font.Id);
}

// Qt drops every loaded font at its rebuild, which a batch's removals share already.
void BeginQtAppFontBatch() {}
void EndQtAppFontBatch() {}

}  // namespace glyphdeck
