// What the main window's batch commands do to one entry: the actions that ForEachSelected,
// ForEachItem and SelectWhere apply row by row.
#pragma once

#include <cstdint>

#include "iFont.h"

namespace glyphdeck {

// An action on one entry with a value (a mark for the mark actions, else 0). Only SelectWhere
// looks at the result.
using TItemAction = bool (*)(TFontFile& entry, std::int32_t value);

// The mark that a value stands for: its low 8 bits, read as a signed byte.
TMark MarkOfValue(std::int32_t value);

namespace item_actions {

// Install; returns Installed afterwards.
bool InstallItem(TFontFile& entry, std::int32_t value);
// Uninstall when installed, else nothing (no skip line); returns true.
bool UninstallIfInstalled(TFontFile& entry, std::int32_t value);
// Mark := the value's mark; returns true.
bool SetMark(TFontFile& entry, std::int32_t value);
// Returns Mark = the value's mark.
bool HasMark(TFontFile& entry, std::int32_t value);
// Install when marked with the value's mark; returns Installed afterwards then, else false.
bool InstallIfMarked(TFontFile& entry, std::int32_t value);
// Uninstall when marked and installed; returns whether it is marked.
bool UninstallIfMarked(TFontFile& entry, std::int32_t value);
// Mark := no mark; returns false.
bool ClearMark(TFontFile& entry, std::int32_t value);

}  // namespace item_actions
}  // namespace glyphdeck
