// Qt's fallback fonts of a family, found at the cost of the fonts rather than their square.
//
// The first time Qt draws text in a family that lacks some of its characters, it asks
// fontconfig for the family's fallback fonts and then looks each of them up in its own family
// list one family after the other: time in the square of the number of families, half a
// second for each family and script at 4,000 system fonts. Every newly installed family pays
// it again, for every script of the text (Latin, hiragana, katakana and kanji are four).
#pragma once

#include <QFont>
#include <QString>

namespace glyphdeck {

// Hands Qt the fallback lists of the font's family for the scripts of the text, the same
// lists Qt would find (the same fontconfig sort, the same filter), found with one fontconfig
// sort and one pass for each language the scripts ask for (kanji shares the common script's,
// katakana the hiragana one's): about 7 ms a language at 4,000 system fonts. Call it before
// text is first drawn in a family, with the text to be drawn (a sample, a preview, a list
// row); once the lists are there it costs a few microseconds. It serves a font of one family
// that Qt's database has, as an installed family is; Qt finds the lists of other fonts (a
// list of families, a family it lacks), and of lists not prepared, itself when it needs them.
void PrepareFontFallbacks(const QFont& font, const QString& text);

}  // namespace glyphdeck
