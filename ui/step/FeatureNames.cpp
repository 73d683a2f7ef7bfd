/*
 * Turns a four-letter OpenType feature tag into a name to show in the user's language. FeatureName
 * first searches a sorted table of fixed tags, then tries the two numbered families, whose names
 * are built from the digits that Numbered reads. A tag that fits none of these comes back as it
 * is, so the caller has something to show for any tag. Translation happens at each call, so the
 * names follow the translators installed at that time.
 */
#include "FeatureNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace glyphdeck {

namespace {

// Must equal the context written out in the table's QT_TRANSLATE_NOOP marks, since a translation
// is found by context and source text together; with another value the names would stay in
// English.
constexpr const char* kContext = "FeatureName";

// Tag views a string literal, which lives as long as the program, so the view stays valid. Name is
// the untranslated source text: the macro only marks it for the translation tools, and the lookup
// comes later in FeatureName.
struct TNamedFeature {
  std::string_view Tag;
  const char* Name;
};

// The registered features a user turns on or off, sorted by tag; the shaper's own (ccmp, locl,
// mark, the Indic and Arabic forms) are applied whatever the sample asks.
constexpr TNamedFeature kNames[] = {
    {"aalt", QT_TRANSLATE_NOOP("FeatureName", "Access All Alternates")},
    {"afrc", QT_TRANSLATE_NOOP("FeatureName", "Alternative Fractions")},
    {"c2pc", QT_TRANSLATE_NOOP("FeatureName", "Petite Capitals From Capitals")},
    {"c2sc", QT_TRANSLATE_NOOP("FeatureName", "Small Capitals From Capitals")},
    {"calt", QT_TRANSLATE_NOOP("FeatureName", "Contextual Alternates")},
    {"case", QT_TRANSLATE_NOOP("FeatureName", "Case-Sensitive Forms")},
    {"ccmp", QT_TRANSLATE_NOOP("FeatureName", "Glyph Composition / Decomposition")},
    {"clig", QT_TRANSLATE_NOOP("FeatureName", "Contextual Ligatures")},
    {"cpsp", QT_TRANSLATE_NOOP("FeatureName", "Capital Spacing")},
    {"cswh", QT_TRANSLATE_NOOP("FeatureName", "Contextual Swash")},
    {"dlig", QT_TRANSLATE_NOOP("FeatureName", "Discretionary Ligatures")},
    {"dnom", QT_TRANSLATE_NOOP("FeatureName", "Denominators")},
    {"expt", QT_TRANSLATE_NOOP("FeatureName", "Expert Forms")},
    {"frac", QT_TRANSLATE_NOOP("FeatureName", "Fractions")},
    {"fwid", QT_TRANSLATE_NOOP("FeatureName", "Full Widths")},
    {"halt", QT_TRANSLATE_NOOP("FeatureName", "Alternate Half Widths")},
    {"hist", QT_TRANSLATE_NOOP("FeatureName", "Historical Forms")},
    {"hkna", QT_TRANSLATE_NOOP("FeatureName", "Horizontal Kana Alternates")},
    {"hlig", QT_TRANSLATE_NOOP("FeatureName", "Historical Ligatures")},
    {"hwid", QT_TRANSLATE_NOOP("FeatureName", "Half Widths")},
    {"ital", QT_TRANSLATE_NOOP("FeatureName", "Italics")},
    {"jp04", QT_TRANSLATE_NOOP("FeatureName", "JIS2004 Forms")},
    {"jp78", QT_TRANSLATE_NOOP("FeatureName", "JIS78 Forms")},
    {"jp83", QT_TRANSLATE_NOOP("FeatureName", "JIS83 Forms")},
    {"jp90", QT_TRANSLATE_NOOP("FeatureName", "JIS90 Forms")},
    {"kern", QT_TRANSLATE_NOOP("FeatureName", "Kerning")},
    {"liga", QT_TRANSLATE_NOOP("FeatureName", "Standard Ligatures")},
    {"lnum", QT_TRANSLATE_NOOP("FeatureName", "Lining Figures")},
    {"locl", QT_TRANSLATE_NOOP("FeatureName", "Localized Forms")},
    {"mark", QT_TRANSLATE_NOOP("FeatureName", "Mark Positioning")},
    {"mkmk", QT_TRANSLATE_NOOP("FeatureName", "Mark to Mark Positioning")},
    {"nalt", QT_TRANSLATE_NOOP("FeatureName", "Alternate Annotation Forms")},
    {"nlck", QT_TRANSLATE_NOOP("FeatureName", "NLC Kanji Forms")},
    {"numr", QT_TRANSLATE_NOOP("FeatureName", "Numerators")},
    {"onum", QT_TRANSLATE_NOOP("FeatureName", "Oldstyle Figures")},
    {"ordn", QT_TRANSLATE_NOOP("FeatureName", "Ordinals")},
    {"ornm", QT_TRANSLATE_NOOP("FeatureName", "Ornaments")},
    {"palt", QT_TRANSLATE_NOOP("FeatureName", "Proportional Alternate Widths")},
    {"pcap", QT_TRANSLATE_NOOP("FeatureName", "Petite Capitals")},
    {"pkna", QT_TRANSLATE_NOOP("FeatureName", "Proportional Kana")},
    {"pnum", QT_TRANSLATE_NOOP("FeatureName", "Proportional Figures")},
    {"pwid", QT_TRANSLATE_NOOP("FeatureName", "Proportional Widths")},
    {"qwid", QT_TRANSLATE_NOOP("FeatureName", "Quarter Widths")},
    {"rlig", QT_TRANSLATE_NOOP("FeatureName", "Required Ligatures")},
    {"ruby", QT_TRANSLATE_NOOP("FeatureName", "Ruby Notation Forms")},
    {"salt", QT_TRANSLATE_NOOP("FeatureName", "Stylistic Alternates")},
    {"sinf", QT_TRANSLATE_NOOP("FeatureName", "Scientific Inferiors")},
    {"smcp", QT_TRANSLATE_NOOP("FeatureName", "Small Capitals")},
    {"smpl", QT_TRANSLATE_NOOP("FeatureName", "Simplified Forms")},
    {"subs", QT_TRANSLATE_NOOP("FeatureName", "Subscript")},
    {"sups", QT_TRANSLATE_NOOP("FeatureName", "Superscript")},
    {"swsh", QT_TRANSLATE_NOOP("FeatureName", "Swash")},
    {"titl", QT_TRANSLATE_NOOP("FeatureName", "Titling")},
    {"tnam", QT_TRANSLATE_NOOP("FeatureName", "Traditional Name Forms")},
    {"tnum", QT_TRANSLATE_NOOP("FeatureName", "Tabular Figures")},
    {"trad", QT_TRANSLATE_NOOP("FeatureName", "Traditional Forms")},
    {"twid", QT_TRANSLATE_NOOP("FeatureName", "Third Widths")},
    {"unic", QT_TRANSLATE_NOOP("FeatureName", "Unicase")},
    {"valt", QT_TRANSLATE_NOOP("FeatureName", "Alternate Vertical Metrics")},
    {"vert", QT_TRANSLATE_NOOP("FeatureName", "Vertical Writing")},
    {"vhal", QT_TRANSLATE_NOOP("FeatureName", "Alternate Vertical Half Metrics")},
    {"vkna", QT_TRANSLATE_NOOP("FeatureName", "Vertical Kana Alternates")},
    {"vkrn", QT_TRANSLATE_NOOP("FeatureName", "Vertical Kerning")},
    {"vpal", QT_TRANSLATE_NOOP("FeatureName", "Proportional Alternate Vertical Metrics")},
    {"vrt2", QT_TRANSLATE_NOOP("FeatureName", "Vertical Alternates and Rotation")},
    {"zero", QT_TRANSLATE_NOOP("FeatureName", "Slashed Zero")},
};

// The number of "ss07" or "cv12", or -1.
int Numbered(const std::string& tag, std::string_view prefix) {
  // The length is tested first, so the indexing below stays inside the tag. The prefix has to be
  // two characters long, as it is compared with exactly the first two. "ss7" fails by its length
  // and "ssab" by its digits.
  if (tag.size() != 4 || tag.compare(0, 2, prefix) != 0 || tag[2] < '0' || tag[2] > '9' ||
      tag[3] < '0' || tag[3] > '9') {
    return -1;
  }
  // For "cv12" this is 1 * 10 + 2 = 12, and for "ss07" it is 7. "ss00" gives 0, which is not the
  // failure value, so callers test for more than 0 to turn away both.
  return (tag[2] - '0') * 10 + (tag[3] - '0');
}

}  // namespace

QString FeatureName(const std::string& tag) {
  // The binary search relies on the table's byte order, in which digits come before letters
  // ("c2sc" before "calt"). A new entry put out of order could be missed, or hide others.
  const auto found = std::lower_bound(
      std::begin(kNames), std::end(kNames), tag,
      [](const TNamedFeature& named, const std::string& t) { return named.Tag < t; });
  // lower_bound gives the first entry not less than the tag, which need not be equal: "kerx" lands
  // on "liga" and is refused here. A tag after "zero" lands on the end, which must be ruled out
  // before it is read.
  if (found != std::end(kNames) && found->Tag == tag)
    return QCoreApplication::translate(kContext, found->Name);
  // Stylistic sets are registered from ss01 to ss20, so "ss21" gets no name here and falls through
  // to the last return. The literals are written out in the call because the translation tools
  // collect them from there. The number goes in after translation, which lets each language place
  // it, and loses its leading zero: "ss07" becomes "Stylistic Set 7".
  if (const int set = Numbered(tag, "ss"); set > 0 && set <= 20)
    return QCoreApplication::translate("FeatureName", "Stylistic Set %1").arg(set);
  // Two digits already limit the number to 99, the last registered variant, so only cv00 has to be
  // kept out.
  if (const int variant = Numbered(tag, "cv"); variant > 0)
    return QCoreApplication::translate("FeatureName", "Character Variant %1").arg(variant);
  return QString::fromStdString(tag);
}

}  // namespace glyphdeck
