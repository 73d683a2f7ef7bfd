// The one place where a text of the pages is given the font of an installed family.
#pragma once

class QFont;
class QPlainTextEdit;

namespace glyphdeck {

// Gives the widget the font, its text (also as it is edited) drawn as ShowInFont draws it.
void ShowInFamily(QPlainTextEdit& widget, const QFont& font);

}  // namespace glyphdeck
