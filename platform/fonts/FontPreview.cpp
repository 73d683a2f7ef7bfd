#include "FontPreview.h"

#include "LanguageFamily.h"
#include "SessionFontTable.h"

namespace glyphdeck {

std::optional<render::TSampleFont> PreviewFont(const TFontFile& entry, double pixelSize) {
  if (!entry.Installed())
    return std::nullopt;
  if (const std::optional<TAddedFace> face = AddedFaceOfFile(std::string(entry.FileName()))) {
    render::TSampleFont font = render::TSampleFont::OfFile(
        render::TFontFileRef::FromDescriptor(face->Descriptor), face->Face, pixelSize);
    font.Family = QString::fromStdString(entry.FontName());  // what the widgets show it as
    return font;
  }
  const std::string name = entry.PreviewFontName({});
  if (name.empty())
    return std::nullopt;
  return FamilyFont(QString::fromStdString(name), pixelSize);
}

render::TSampleFont FamilyFont(const QString& family, double pixelSize) {
  // A system family stays the system's where a file of the session has it too (a bold face
  // of it, say); fontconfig here knows the system's fonts only.
  const std::optional<TAddedFace> face = AddedFaceOfFamily(family);
  if (face && !SystemHasFamily(family.toStdString())) {
    render::TSampleFont font = render::TSampleFont::OfFile(
        render::TFontFileRef::FromDescriptor(face->Descriptor), face->Face, pixelSize);
    font.Family = family;  // what the widgets show it as
    return font;
  }
  return render::TSampleFont::OfFamily(family, pixelSize);
}

}  // namespace glyphdeck
