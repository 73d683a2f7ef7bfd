/*
 * Loads libgio at run time and collects the addresses of the functions in one table. LoadedGio
 * runs Load once and keeps its outcome, success or failure, for the life of the process. The table
 * is handed out only when every function was found; otherwise the caller gets nullptr and the
 * reason.
 */
#include "GioLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace glyphdeck {
namespace {

// The library's soname: the one its package keeps for every compatible version.
constexpr char kGioLibrary[] = "libgio-2.0.so.0";

// Library is set only after a complete load; Failure then stays empty.
struct TLoaded {
  std::optional<TGioLibrary> Library;
  std::string Failure;
};

// The target's type comes from the table's member, which takes it from GIO's own declaration, so
// name must be the function that the member was declared from. The failure is written only on a
// miss.
template <typename TFunction>
bool Resolve(void* library, const char* name, TFunction& function, std::string& failure) {
  function = reinterpret_cast<TFunction>(::dlsym(library, name));
  if (function == nullptr)
    failure = std::string(kGioLibrary) + " has no " + name;
  return function != nullptr;
}

TLoaded Load() {
  TLoaded loaded;
  // Never unloaded: GLib's type system cannot be torn down.
  void* library = ::dlopen(kGioLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = ::dlerror();
    // dlerror may give null, and then the library's name serves as the reason.
    loaded.Failure = reason != nullptr ? reason : kGioLibrary;
    return loaded;
  }
  // Filled apart from loaded, so that a table with gaps never gets out. The chain below stops at
  // the first missing function, and the failure names that one.
  TGioLibrary gio{};
  std::string& failure = loaded.Failure;
  // The functions of GLib and GObject come through libgio's dependencies.
  if (Resolve(library, "g_object_ref", gio.ObjectRef, failure) &&
      Resolve(library, "g_object_unref", gio.ObjectUnref, failure) &&
      Resolve(library, "g_error_free", gio.ErrorFree, failure) &&
      Resolve(library, "g_list_free_full", gio.ListFreeFull, failure) &&
      Resolve(library, "g_file_new_for_path", gio.FileNewForPath, failure) &&
      Resolve(library, "g_file_query_info", gio.FileQueryInfo, failure) &&
      Resolve(library, "g_file_info_get_content_type", gio.FileInfoGetContentType, failure) &&
      Resolve(library, "g_app_info_get_id", gio.AppInfoGetId, failure) &&
      Resolve(library, "g_app_info_get_executable", gio.AppInfoGetExecutable, failure) &&
      Resolve(library, "g_app_info_get_default_for_type", gio.AppInfoGetDefaultForType, failure) &&
      Resolve(library, "g_app_info_get_all_for_type", gio.AppInfoGetAllForType, failure) &&
      Resolve(library, "g_free", gio.Free, failure) &&
      Resolve(library, "g_file_get_uri", gio.FileGetUri, failure) &&
      Resolve(library, "g_desktop_app_info_launch_uris_as_manager",
              gio.DesktopAppInfoLaunchUrisAsManager, failure))
    loaded.Library = gio;
  return loaded;
}

}  // namespace

const TGioLibrary* LoadedGio(std::string& failure) {
  // A static local is initialised once even when several threads come here together. A failed load
  // is remembered too: later calls give the same reason without another try.
  static const TLoaded loaded = Load();
  failure = loaded.Failure;
  // Points into the static object, so the caller may keep the pointer and must not free it.
  return loaded.Library ? &*loaded.Library : nullptr;
}

}  // namespace glyphdeck
