// The 16 × 16 pictures of the buttons of the pages and of the File and Font menus, drawn in
// code on a transparent ground.
#pragma once

#include <QIcon>

namespace glyphdeck {

enum class TCommandPicture {
  Install,            // blue triangle pointing right
  Uninstall,          // two grey upright bars
  SortByName,         // four black bars rising from left to right
  SortByState,        // four grey bars rising from left to right
  SortByMark,         // rising bars in red, yellow, green and cyan
  Delete,             // red diagonal cross
  Trash,              // grey waste bin
  JunkClash,          // black cog wheel
  Info,               // blue disc with an "i"
  Exit,               // door with an arrow leaving it
  Property,           // small window with a grey title strip
  Directory,          // grey folder
  Previous,           // navy triangle pointing left (the STEP page's Prv)
  Next,               // navy triangle pointing right (Nxt)
  AddToHistory,       // green plus (the KANA page's history)
  RemoveFromHistory,  // red minus
};

// Needs a Qt GUI application.
QIcon CommandIcon(TCommandPicture picture);

}  // namespace glyphdeck
