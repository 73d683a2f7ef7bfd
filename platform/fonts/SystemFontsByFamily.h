// fontconfig's system fonts by family, so that the fonts of one family are found among
// thousands without a look at each.
#pragma once

#include <fontconfig/fontconfig.h>

#include <QString>
#include <vector>

namespace glyphdeck {

// The patterns of fontconfig's system fonts whose first family is the family, without regard
// to case. Read once for the set of the current configuration (the session font table has
// fontconfig never rescan it), again for another.
const std::vector<FcPattern*>& SystemFontsOfFamily(const QString& family);

}  // namespace glyphdeck
