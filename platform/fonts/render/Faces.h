// The renderer's open faces, cached by (file, face index, size, axis values) with a bound on
// their number, each checked against the file's identity when taken from the cache; and the
// faces of families, matched by fontconfig. Used under the renderer's lock only.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "Face.h"
#include "SampleRenderer.h"

namespace glyphdeck::render {

// Null and a reason when the face cannot be opened (a failure is cached as well, until the
// file changes or is forgotten).
std::shared_ptr<TFace> FaceOfFile(const TFontFileRef& file, int faceIndex, double pixelSize,
                                  const std::vector<TAxisValue>& axes, QString& reason);

// The face of the sample's file, or of its family as fontconfig matches it.
std::shared_ptr<TFace> FaceOf(const TSampleFont& font, QString& reason);

void ForgetFaces(const TForgottenFiles& files);

}  // namespace glyphdeck::render
