// The mark colours as the menus and the STEP page's buttons name them, in the user's language.
#pragma once

#include <QString>

#include "model/iFont.h"
#include "ui/shared/MenuCaptions.h"

namespace glyphdeck {

// The colour of a mark from 0 to HighestMark: "White" to "Magenda" before translation.
QString MarkColourCaption(TMark mark);
// What that caption is made from.
TCaptionSource MarkColourSource(TMark mark);

}  // namespace glyphdeck
