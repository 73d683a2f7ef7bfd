/*
 * Builds the names of the program's files by plain joining, which is why the folder has to bring
 * its own "/", and finds the list to load from the checks in the settings.
 */
#include "iAppFiles.h"

#include "iFiles.h"

namespace glyphdeck {

std::string SettingsFileName(const std::string& folder) {
  return folder + AppBaseName() + ".ini";
}

std::string ListFileName(const std::string& folder, std::string_view itemName) {
  return folder + AppBaseName() + std::string(itemName) + ".dat";
}

std::string FontFactsCacheFileName(const std::string& folder) {
  return folder + "font-facts.cache";
}

std::string_view CheckedListItem(const TIniFile& ini) {
  std::string_view checked = ListMenuItems.front();
  bool any = false;
  for (const std::string_view item : ListMenuItems) {
    // With no saved check for White and a true one for Red, White is taken by default and Red then
    // replaces it.
    if (ini.ReadBool(item, CheckedKey, item == ListMenuItems.front())) {
      checked = item;
      any = true;
    }
  }
  return any ? checked : ListMenuItems.front();
}

std::string CheckedListFile(const std::string& settingsFolder) {
  TIniFile ini(SettingsFileName(settingsFolder));
  ini.Load();  // one that cannot be read gives the defaults, as it does at the window's start
  return ListFileName(settingsFolder, CheckedListItem(ini));
}

}  // namespace glyphdeck
