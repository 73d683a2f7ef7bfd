// Qt's font engines kept over an application font added or taken back.
//
// Qt empties its whole cache of font engines whenever an application font comes or goes: each
// text of the window then loads its fonts again, its fallback fonts included, each load a
// fontconfig match over every font of the system (a millisecond apiece at 4,000 system fonts),
// and draws its glyphs afresh. Only the engines that a change can make wrong need to go.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

#include <QtGui/private/qfont_p.h>

namespace glyphdeck {

// What additions and removals of application fonts can have made wrong in Qt's loaded fonts:
// a request for one of the families may now match another face, and a removed file's faces are
// gone.
class TChangedFonts {
 public:
  // The families of the file added or taken back, and the file by the name Qt reads it by.
  void Add(const QStringList& families, const QString& file);
  // Whether the name (a request's or an engine's first family, "[foundry]" and all) is one of
  // the families. No name is a request for the first font of a script, which any family may
  // now be.
  bool Names(const QString& name) const;
  bool HasFile(const QByteArray& file) const { return FFiles.contains(file); }

 private:
  QSet<QString> FFamilies;  // case-folded
  QSet<QByteArray> FFiles;  // encoded as Qt names engines' files
};

// Takes the engines out of Qt's cache of this thread (holding each while it is taken), so
// that Qt's emptying of the cache meanwhile frees none of them; PutBack returns those the
// change leaves right. What is not put back goes when this is destroyed, as Qt would have
// dropped it.
class TKeptFontEngines {
 public:
  TKeptFontEngines();
  ~TKeptFontEngines();
  TKeptFontEngines(const TKeptFontEngines&) = delete;
  TKeptFontEngines& operator=(const TKeptFontEngines&) = delete;

  // Puts back every engine that neither was asked for under one of the families (Qt's
  // database may now match such a request with another face) nor draws one of them or a face
  // of the files, in their old order; none whose request Qt has loaded again meanwhile.
  void PutBack(const TChangedFonts& changed);

 private:
  std::vector<std::pair<QFontCache::Key, QFontEngine*>> FEngines;
};

// Loads the engines that drawing the text (of those scripts) in the font takes, in the way Qt
// would load them when it draws, but that fonts Qt has loaded already are used as they are:
// Qt loads the font's face again for each script where the family lacks Latin, and matches a
// fallback family against all the system's fonts for every new face before it takes that
// family's loaded font. What Qt then draws is the same.
void LoadEnginesForText(const QFont& font, const QString& text,
                        const std::set<QChar::Script>& scripts);

}  // namespace glyphdeck
