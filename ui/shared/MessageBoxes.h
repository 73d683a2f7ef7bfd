// The main window's small message boxes. Each is modal, stays in front of the program's
// other windows and returns when it is closed. Their captions and buttons are translated.
#pragma once

#include <QString>

namespace glyphdeck {

// Caption "情報", the text, one "OK" button, the application's icon as its picture.
void ShowInfoBox(const QString& text);

// The same box with the buttons "はい(&Y)" and "いいえ(&N)"; true only when the first was pressed.
bool ConfirmBox(const QString& text);

// An error: captioned with the application title, the text, one "OK" button.
void ShowErrorBox(const QString& text);

}  // namespace glyphdeck
