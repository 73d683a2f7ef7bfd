// Qt's font engines kept over an application font added or taken back.
//
// Qt empties its whole cache of font engines whenever an application font comes or goes: each
// text of the window then loads its fonts again, its fallback fonts included, each load a
// fontconfig match over every font of the system (a millisecond apiece at 4,000 system fonts),
// and draws its glyphs afresh. Only the engines that a change can make wrong need to go.
#pragma once

#include <QChar>
#include <QFont>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

#include <QtGui/private/qfont_p.h>

namespace glyphdeck {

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
  // of the file (a file name as Qt reads it), in their old order.
  void PutBack(const QStringList& families, const QString& file);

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
