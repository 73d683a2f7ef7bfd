// Menu items in the settings file: each item's state lives in the section named after its
// component name, its caption under "Caption" and its check under "Checked".
#pragma once

#include "model/iIniFile.h"

class QAction;

namespace glyphdeck {

// What an item's default caption is made from: its untranslated text and translation context.
struct TCaptionSource {
  const char* Context;
  const char* Text;
};

// The caption "-" makes an item a separator, as in the menus of the original forms. A caption
// that is the item's default in any of the program's languages leaves the item the default of
// the language of this run, which the item shows when it is read: only a caption the user
// chose wins.
void ReadCaption(const TIniFile& ini, QAction* item, const TCaptionSource& designed);
void WriteCaption(TIniFile& ini, const QAction* item);

// The check, the designed one when the file has none.
void ReadChecked(const TIniFile& ini, QAction* item, bool designed);
void WriteChecked(TIniFile& ini, const QAction* item);

}  // namespace glyphdeck
