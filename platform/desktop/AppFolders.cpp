/*
 * Adds the program's own subfolder to the XDG folders and decides where the settings live. The
 * check is made anew on each call, so a settings file that appears beside the executable changes
 * the answer.
 */
#include "AppFolders.h"

#include "XdgFolders.h"
#include "model/iAppFiles.h"
#include "model/iFileIO.h"
#include "model/iFiles.h"
#include "model/iText.h"

namespace glyphdeck {
std::string ConfigurationFolder() {
  return ConfigHome() + "/glyphdeck/";
}

std::string CacheFolder() {
  return CacheHome() + "/glyphdeck/";
}

std::string SettingsFolder() {
  const std::string exeFolder(FolderPart(AppExePath()));
  if (!exeFolder.empty() && IsRegularFile(SettingsFileName(exeFolder)))
    return exeFolder;
  return ConfigurationFolder();
}

}  // namespace glyphdeck
