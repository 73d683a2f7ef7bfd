// The one place where a text of the pages is given the font of an installed family.
#pragma once

class QFont;
class QPlainTextEdit;

namespace glyphdeck {

// Gives the widget the font, prepared for drawing its text first (see PrepareToDraw).
void ShowInFamily(QPlainTextEdit& widget, const QFont& font);

}  // namespace glyphdeck
