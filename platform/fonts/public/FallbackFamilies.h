// The fonts that draw what a family lacks, found through fontconfig rather than by Qt: Qt's
// own search matches every font of a fontconfig sort against every family it has, time in the
// square of the system's fonts, again for each family and script, and again after every
// change to its database.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace glyphdeck {

// The family that draws the character where the font asked for lacks it: the first of
// `preferred` that Qt has and that has it, else the first font of the system that has it in
// fontconfig's sort for the character's language (Japanese for kana, Korean for hangul, the user's
// own language for everything else). One sort per language and one look-up per character for the
// whole run, shared by every family; only the system's fonts are offered, which stay while the
// program runs. Empty when no font has it.
QString FallbackFamilyFor(char32_t character, const QStringList& preferred);

// The face Qt draws the font in (its first family alone, no fonts merged), to ask what it
// has, and the family it belongs to (another than the font's where Qt lacks that).
struct TDrawnFace {
  QRawFont Face;
  QString Family;
};

// Cached until Qt's font database changes.
TDrawnFace DrawnFaceOf(const QFont& font);

}  // namespace glyphdeck
