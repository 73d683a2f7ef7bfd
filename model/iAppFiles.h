// The program's files in its settings folder: the settings file, the eight list files named
// after the items of the "List" menu, and the list that the settings leave checked.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "iIniFile.h"

namespace glyphdeck {

// The items' component names, in menu order; the "List" menu is made from them.
inline constexpr std::array<std::string_view, 8> ListMenuItems = {
    "MenuListWhite", "MenuListGray", "MenuListRed",  "MenuListYellow",
    "MenuListGreen", "MenuListCyan", "MenuListBlue", "MenuListMagenda"};

// The settings key of a checkable item's state.
inline constexpr std::string_view CheckedKey = "Checked";

// folder (ending in "/") + AppBaseName + ".ini".
std::string SettingsFileName(const std::string& folder);

// folder + AppBaseName + the name of the list's menu item + ".dat".
std::string ListFileName(const std::string& folder, std::string_view itemName);

// folder (ending in "/", the program's cache folder) + "font-facts.cache": what the listed
// files' faces cover.
std::string FontFactsCacheFileName(const std::string& folder);

// The item that the settings file leaves checked: the items form one radio group whose checks
// are read in menu order, so the last item read as checked wins (White's check defaults to
// true, the others' to false), and White when none is.
std::string_view CheckedListItem(const TIniFile& ini);

// The list file of the item that the settings file in the folder leaves checked: the list that
// the window loads at its start.
std::string CheckedListFile(const std::string& settingsFolder);

}  // namespace glyphdeck
