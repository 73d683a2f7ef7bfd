/*
 * Small adapters that give operations on one font entry a common signature, so that batch commands
 * can pass them as function pointers. They keep no state; the mark actions decode their value
 * through MarkOfValue.
 */
#include "iItemAction.h"

namespace glyphdeck {

TMark MarkOfValue(std::int32_t value) {
  // For example 257 gives mark 1 and 255 gives -1.
  return static_cast<TMark>(static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF)));
}

namespace item_actions {

bool InstallItem(TFontFile& entry, std::int32_t) {
  return entry.Install();
}

bool UninstallIfInstalled(TFontFile& entry, std::int32_t) {
  if (entry.Installed())
    entry.Uninstall();
  return true;
}

bool SetMark(TFontFile& entry, std::int32_t value) {
  entry.SetMark(MarkOfValue(value));
  return true;
}

bool HasMark(TFontFile& entry, std::int32_t value) {
  return entry.Mark() == MarkOfValue(value);
}

bool InstallIfMarked(TFontFile& entry, std::int32_t value) {
  // The mark is tested first, so an entry with another mark is never installed.
  return HasMark(entry, value) && entry.Install();
}

bool UninstallIfMarked(TFontFile& entry, std::int32_t value) {
  const bool marked = HasMark(entry, value);
  if (marked && entry.Installed())
    entry.Uninstall();
  // True for a marked entry even when it was not installed and nothing was done.
  return marked;
}

bool ClearMark(TFontFile& entry, std::int32_t) {
  entry.SetMark(NoMark);
  return false;
}

}  // namespace item_actions
}  // namespace glyphdeck
