// The common names of OpenType layout features, as the STEP page lists a file's features.
#pragma once

#include <QString>
#include <string>

namespace glyphdeck {

// "Standard Ligatures" for "liga", "Stylistic Set 3" for "ss03", "Character Variant 12" for
// "cv12", in the user's language; the tag itself for a feature without a registered name.
QString FeatureName(const std::string& tag);

}  // namespace glyphdeck
