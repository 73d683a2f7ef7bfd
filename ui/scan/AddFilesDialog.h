// File > "Add Files..." and "Add Folder...": the desktop's file dialog, whose choice goes to
// the list as a drop of the same names would.
#pragma once

#include <functional>

#include "gather/iDroppedNames.h"

class QWidget;

namespace glyphdeck {

using TChosenNames = std::function<void(TDroppedNames)>;

// Opens a window-modal dialog for several font files (filtered to the listed extensions, in
// either case) and returns at once; a choice reaches onChosen, a cancel nothing.
void ChooseFontFiles(QWidget* parent, TChosenNames onChosen);
// The same for one folder, which is then searched with its subfolders.
void ChooseFontFolder(QWidget* parent, TChosenNames onChosen);

}  // namespace glyphdeck
