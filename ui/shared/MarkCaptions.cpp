/*
 * Gives a mark's colour name in two forms, the untranslated text with its context and the
 * translation made from that pair. The texts stand in a table indexed by the mark.
 */
#include "MarkCaptions.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

namespace glyphdeck {
namespace {

// Spelt out for the translation tools, which read only literal texts.
constexpr std::array<const char*, MarkColourNames.size()> kColourCaptions = {
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "White"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Gray"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Red"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Yellow"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Green"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Cyan"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Blue"),
    QT_TRANSLATE_NOOP("glyphdeck::MarkColour", "Magenda"),
};

// Runs at compile time: a caption spelt unlike the model's name for the same index stops the
// build.
constexpr bool SpeltAsTheModelNamesThem() {
  for (std::size_t i = 0; i < MarkColourNames.size(); ++i) {
    if (std::string_view(kColourCaptions[i]) != MarkColourNames[i])
      return false;
  }
  return true;
}
static_assert(SpeltAsTheModelNamesThem());


// Must equal the context in the table above, or the lookup finds no translation.
constexpr char kColourContext[] = "glyphdeck::MarkColour";

}  // namespace

QString MarkColourCaption(TMark mark) {
  const TCaptionSource source = MarkColourSource(mark);
  return QCoreApplication::translate(source.Context, source.Text);
}

TCaptionSource MarkColourSource(TMark mark) {
  // A mark past the table's end makes at() throw std::out_of_range.
  return {kColourContext, kColourCaptions.at(static_cast<std::size_t>(mark))};
}

}  // namespace glyphdeck
