#include "ShowInFamily.h"

#include <QPlainTextEdit>

#include "platform/fonts/FontPreview.h"

namespace glyphdeck {

void ShowInFamily(QPlainTextEdit& widget, const QFont& font) {
  // Qt would otherwise look for the family's fallback fonts itself when the text is first
  // drawn, in time that grows with the square of the system's fonts.
  widget.setFont(ShowInFont(*widget.document(), font));
}

}  // namespace glyphdeck
