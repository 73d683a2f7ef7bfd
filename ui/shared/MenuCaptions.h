// Menu items in the settings file: each item's state lives in the section named after its
// component name, its caption under "Caption" and its check under "Checked".
#pragma once

#include "model/iIniFile.h"

class QAction;

namespace glyphdeck {

// The caption "-" makes an item a separator, as in the menus of the original forms.
void ReadCaption(const TIniFile& ini, QAction* item);
void WriteCaption(TIniFile& ini, const QAction* item);

// The check, the designed one when the file has none.
void ReadChecked(const TIniFile& ini, QAction* item, bool designed);
void WriteChecked(TIniFile& ini, const QAction* item);

}  // namespace glyphdeck
