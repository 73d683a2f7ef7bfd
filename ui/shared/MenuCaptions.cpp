/*
 * Carries captions and checks between menu items and the settings file, using the item's object
 * name as section. Reading passes the item's present caption or a designed check as the default,
 * so a missing entry still gives a value.
 */
#include "MenuCaptions.h"

#include <QAction>

#include "DisplayText.h"
#include "ProgramTranslations.h"
#include "model/iAppFiles.h"

namespace glyphdeck {
namespace {

constexpr char kCaption[] = "Caption";
constexpr char kSeparatorCaption[] = "-";

std::string SectionOf(const QAction* item) {
  return Utf8Bytes(item->objectName());
}

std::string CaptionOf(const QAction* item) {
  return item->isSeparator() ? kSeparatorCaption : Utf8Bytes(item->text());
}

QString CaptionText(const std::string& caption) {
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

}  // namespace

void ReadCaption(const TIniFile& ini, QAction* item, const TCaptionSource& designed) {
  const std::string caption = ini.ReadString(SectionOf(item), kCaption, CaptionOf(item));
  // A default caption of another language returns here, before the item is touched, so it keeps
  // the present language's text.
  if (IsTranslationOf(designed.Context, designed.Text, CaptionText(caption)))
    return;
  // Set either way, so an ordinary caption also turns a separator back into an item.
  item->setSeparator(caption == kSeparatorCaption);
  if (!item->isSeparator())
    item->setText(CaptionText(caption));
}

// Bytes of a caption that are not UTF-8 show as U+FFFD: while the item shows what was read,
// the bytes read go back unchanged.
void WriteCaption(TIniFile& ini, const QAction* item) {
  const std::string caption = CaptionOf(item);
  // With no entry in the file this gives the caption itself, which is then written.
  const std::string read = ini.ReadString(SectionOf(item), kCaption, caption);
  ini.WriteString(SectionOf(item), kCaption,
                  CaptionText(read) == CaptionText(caption) ? read : caption);
}

void ReadChecked(const TIniFile& ini, QAction* item, bool designed) {
  item->setChecked(ini.ReadBool(SectionOf(item), CheckedKey, designed));
}

void WriteChecked(TIniFile& ini, const QAction* item) {
  ini.WriteBool(SectionOf(item), CheckedKey, item->isChecked());
}

}  // namespace glyphdeck
