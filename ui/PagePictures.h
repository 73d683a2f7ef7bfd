// The pictures of the STEP page's step buttons and of the KANA page's history buttons, drawn
// in code, 16 × 16 on a transparent ground.
#pragma once

#include <QIcon>

namespace glyphdeck {

// A triangle pointing left (back) or right (forward).
QIcon StepGlyph(bool forward);

// A plus (add to the history) or a minus (remove from it).
QIcon HistoryGlyph(bool add);

}  // namespace glyphdeck
