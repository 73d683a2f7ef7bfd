#include "ListMenu.h"

#include "AppFolders.h"

namespace glyphdeck {

std::string_view CheckedListItem(const TIniFile& ini) {
  std::string_view checked = ListMenuItems.front();
  bool any = false;
  for (const std::string_view item : ListMenuItems) {
    if (ini.ReadBool(item, "Checked", item == ListMenuItems.front())) {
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
