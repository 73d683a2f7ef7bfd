// TFaceDetails of a face FreeType has open: the name table and the layout, variation and
// colour tables through HarfBuzz, a Type 1 font's own font info through FreeType.
#pragma once

#include "model/iFaceDetails.h"

struct FT_FaceRec_;

namespace glyphdeck {

TFaceDetails ReadFaceDetails(FT_FaceRec_* face);

}  // namespace glyphdeck
