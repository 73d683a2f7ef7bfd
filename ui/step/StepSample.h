// The STEP page's sample: a few paragraphs of Japanese and English, long enough to scroll. It
// is set once the sample has the form's font: laid out in any other font first, its Japanese
// would make Qt look for fallback fonts, which costs seconds where thousands are installed.
#pragma once

#include <QString>

namespace glyphdeck {

// The sample names the buttons that step through the list by their captions, untranslated
// unless given.
QString StepSampleText(const QString& next = QStringLiteral("Nxt"),
                       const QString& previous = QStringLiteral("Prv"));

}  // namespace glyphdeck
