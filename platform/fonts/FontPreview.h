// What the widgets draw installed fonts in, for the sample renderer (render/SampleRenderer.h):
// the face of a list entry, the face of a family, and the families the font configuration
// prefers.
#pragma once

#include <QString>
#include <optional>

#include "model/iFont.h"
#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {

// The face to draw a list entry in while it is installed, at the pixel size: the first face
// of the very file the session's font table has added (so that a Bold file of a family the
// system has shows bold), else the family of its FontName; none when it is not installed or
// its installation brought no family.
std::optional<render::TSampleFont> PreviewFont(const TFontFile& entry, double pixelSize);

// The face of a family, at the pixel size: the font fontconfig matches for it where the system
// has the family, else the face of a file of the session that has it, else fontconfig's
// choice in its place.
render::TSampleFont FamilyFont(const QString& family, double pixelSize);

}  // namespace glyphdeck
