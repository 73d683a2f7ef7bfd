// Qt's fallback fonts of a family, found once per family and script for the whole run.
//
// The first time Qt draws text in a family that lacks some of its characters, it asks
// fontconfig for the family's fallback fonts and then looks each of them up in its own family
// list one family after the other: time in the square of the number of families, half a
// second for each family and script at 4,000 system fonts. Its cache of the lists holds 64 of
// them and is emptied at every application font added, so a page of newly installed families
// pays it again at every addition and every scroll.
#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPointF;
class QTextDocument;

namespace glyphdeck {

// Hands Qt the fallback lists of the font's family for the scripts of the text, under the
// keys Qt asks for them with. Each list is made once for the whole run and kept here: one
// fontconfig sort for each language the scripts ask for (kanji shares the common script's,
// katakana the hiragana one's), shared by every family that the font configuration treats
// like any other (no rule of its own); a family with rules of its own gets its own sort. A
// shared list is the one Qt would find for each of those families, but that it may name the
// family itself among its fallbacks, where it adds nothing. A list keeps the fonts there were
// when it was made: a font installed later is not offered as a fallback of families drawn
// before. Once the lists are there it costs a few microseconds. A family that is a file's
// own face (QtAppFonts.h) falls back like the file's family.
//
// The public backend cannot hand Qt lists: it has Qt draw without merging fonts and gives the
// characters the font lacks a family of their own (public/FallbackFamilies.h); preparing finds
// those families.
void PrepareFontFallbacks(const QFont& font, const QString& text);

// Draws the text in the font, its top left at the point (its baseline the font's ascent
// lower), the characters the font lacks in fallback fonts; returns the font's ascent.
int DrawWithFallbacks(QPainter& painter, const QPointF& topLeft, const QFont& font,
                      const QString& text);

// The text's advance as DrawWithFallbacks draws it, rounded as QFontMetrics rounds it.
int AdvanceWithFallbacks(const QFont& font, const QString& text);

// Has the document's text, as it is and as it is edited, drawn in the font with fallback fonts
// for the characters the font lacks; returns the font to give the document's widget.
QFont ShowWithFallbacks(QTextDocument& document, const QFont& font);

}  // namespace glyphdeck
