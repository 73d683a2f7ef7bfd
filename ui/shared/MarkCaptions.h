// The mark colours as the menus and the STEP page's buttons name them, in the user's language.
#pragma once

#include <QString>

#include "model/iFont.h"

namespace glyphdeck {

// The colour of a mark from 0 to HighestMark: "White" to "Magenda" before translation.
QString MarkColourCaption(TMark mark);

}  // namespace glyphdeck
