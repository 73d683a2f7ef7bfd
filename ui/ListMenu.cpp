#include "ListMenu.h"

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

}  // namespace glyphdeck
