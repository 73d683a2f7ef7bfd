// The "List" menu's items: each names one of the eight list files.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "IniFile.h"

namespace glyphdeck {

// The items' component names, in menu order (the order of Main.ui's ListGroup).
inline constexpr std::array<std::string_view, 8> ListMenuItems = {
    "MenuListWhite", "MenuListGray", "MenuListRed",  "MenuListYellow",
    "MenuListGreen", "MenuListCyan", "MenuListBlue", "MenuListMagenda"};

// The item that the settings file leaves checked: the items form one radio group whose checks
// are read in menu order, so the last item read as checked wins (White's check defaults to
// true, the others' to false), and White when none is.
std::string_view CheckedListItem(const TIniFile& ini);

// The list file of the item that the settings file in the folder leaves checked: the list that
// the window loads at its start.
std::string CheckedListFile(const std::string& settingsFolder);

}  // namespace glyphdeck
