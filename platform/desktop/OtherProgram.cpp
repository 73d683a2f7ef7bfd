#include "OtherProgram.h"

// GIO's headers use the name "signals", which Qt's headers make a keyword: none of Qt here.
#include <gio/gio.h>

#include <filesystem>
#include <memory>

namespace glyphdeck {
namespace {

template <typename T>
using TOwned = std::unique_ptr<T, decltype(&g_object_unref)>;

TOwned<GAppInfo> Owned(GAppInfo* program) {
  return {program, &g_object_unref};
}

TFileResult Failure(std::string reason) {
  return {false, std::move(reason)};
}

TFileResult FailureOf(GError* error) {
  TFileResult result = Failure(error->message);
  g_error_free(error);
  return result;
}

std::string FileName(const char* path) {
  return path == nullptr ? std::string() : std::filesystem::path(path).filename().string();
}

}  // namespace

TFileResult OpenWithOtherProgram(const std::string& path, const std::string& ownDesktopId,
                                 const std::string& ownExecutable) {
  const auto isThisProgram = [&](GAppInfo* program) {
    const char* id = g_app_info_get_id(program);
    return (id != nullptr && ownDesktopId == id) ||
           FileName(g_app_info_get_executable(program)) == FileName(ownExecutable.c_str());
  };
  const TOwned<GFile> file(g_file_new_for_path(path.c_str()), &g_object_unref);
  GError* error = nullptr;
  const TOwned<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, &error),
                               &g_object_unref);
  if (!info)
    return FailureOf(error);
  const char* type = g_file_info_get_content_type(info.get());
  if (type == nullptr)
    return Failure("The desktop cannot tell the type of the file.");

  TOwned<GAppInfo> chosen = Owned(g_app_info_get_default_for_type(type, FALSE));
  if (chosen && isThisProgram(chosen.get()))
    chosen.reset();
  if (!chosen) {
    // The default first, then the other registered ones in the desktop's order.
    GList* programs = g_app_info_get_all_for_type(type);
    for (GList* item = programs; item != nullptr && !chosen; item = item->next) {
      auto* program = static_cast<GAppInfo*>(item->data);
      if (!isThisProgram(program))
        chosen = Owned(G_APP_INFO(g_object_ref(program)));
    }
    g_list_free_full(programs, g_object_unref);
  }
  if (!chosen)
    return Failure(std::string("No other program is registered for ") + type + " files.");

  GList files{file.get(), nullptr, nullptr};
  if (!g_app_info_launch(chosen.get(), &files, nullptr, &error))
    return FailureOf(error);
  return {};
}

}  // namespace glyphdeck
