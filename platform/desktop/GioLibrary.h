// GIO's functions that "Open As Is" uses, from libgio loaded the first time they are needed:
// linked with the program, GIO and the libraries it brings would be mapped and bound at every
// start, for a command that many runs never use.
#pragma once

// GIO's headers use the name "signals", which Qt's headers make a keyword: none of Qt here.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <string>

namespace glyphdeck {

struct TGioLibrary {
  decltype(&g_object_ref) ObjectRef;
  decltype(&g_object_unref) ObjectUnref;
  decltype(&g_error_free) ErrorFree;
  decltype(&g_list_free_full) ListFreeFull;
  decltype(&g_file_new_for_path) FileNewForPath;
  decltype(&g_file_query_info) FileQueryInfo;
  decltype(&g_file_info_get_content_type) FileInfoGetContentType;
  decltype(&g_app_info_get_id) AppInfoGetId;
  decltype(&g_app_info_get_executable) AppInfoGetExecutable;
  decltype(&g_app_info_get_default_for_type) AppInfoGetDefaultForType;
  decltype(&g_app_info_get_all_for_type) AppInfoGetAllForType;
  decltype(&g_free) Free;
  decltype(&g_file_get_uri) FileGetUri;
  decltype(&g_desktop_app_info_launch_uris_as_manager) DesktopAppInfoLaunchUrisAsManager;
};

// Loads libgio on the first call (it stays loaded); nullptr, with the loader's reason in
// failure, when it or one of the functions cannot be found.
const TGioLibrary* LoadedGio(std::string& failure);

}  // namespace glyphdeck
