/*
 * Tells a changed configuration by its address, holding a reference to the last one seen.
 */
#include "ConfigChange.h"

namespace glyphdeck::render {

TConfigWatch::~TConfigWatch() {
  if (FSeen != nullptr)
    FcConfigDestroy(FSeen);
}

bool TConfigWatch::Changed() {
  FcConfig* current = FcConfigReference(nullptr);
  if (current == FSeen) {
    // Gives back the extra reference just taken.
    FcConfigDestroy(current);
    return false;
  }
  if (FSeen != nullptr)
    FcConfigDestroy(FSeen);
  FSeen = current;
  return true;
}

}  // namespace glyphdeck::render
