/*
 * Finds the settings folder and builds the names of the settings and list files. The program's own
 * folder is taken when it already holds a settings file, otherwise the one under ConfigHome.
 * Folders are passed with their closing "/", as names are appended without adding one.
 */
#include "AppFolders.h"

#include <sys/stat.h>

#include <filesystem>

#include "XdgFolders.h"
#include "iFiles.h"
#include "iText.h"

namespace glyphdeck {
namespace {

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string ConfigurationFolder() {
  return ConfigHome() + "/glyphdeck/";
}

std::string SettingsFolder() {
  const std::string exeFolder(FolderPart(AppExePath()));
  if (!exeFolder.empty() && IsFile(SettingsFileName(exeFolder)))
    return exeFolder;
  return ConfigurationFolder();
}

std::string SettingsFileName(const std::string& folder) {
  return folder + AppBaseName() + ".ini";
}

std::string ListFileName(const std::string& folder, std::string_view itemName) {
  return folder + AppBaseName() + std::string(itemName) + ".dat";
}

TFileResult CreateFolder(const std::string& folder) {
  std::error_code error;
  // A folder that already exists is no error, but the returned bool is false then too, so error is
  // what gets tested.
  std::filesystem::create_directories(folder, error);
  return error ? TFileResult::Failed(error.value()) : TFileResult{};
}

}  // namespace glyphdeck
