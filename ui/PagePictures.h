// The pictures of the STEP page's step buttons and of the KANA page's history buttons, drawn
// in code, 16 × 16 on a transparent ground.
#pragma once

#include <QIcon>

namespace glyphdeck {

// Triangles pointing left (Prv) and right (Nxt).
QIcon PrevGlyph();
QIcon NextGlyph();

// A plus (add to the history) and a minus (remove from it).
QIcon AddHistoryGlyph();
QIcon RemoveHistoryGlyph();

}  // namespace glyphdeck
