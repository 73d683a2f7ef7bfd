/*
 * Generates a short fontconfig XML file that names one font folder and places it among the user's
 * configuration files. The wanted text is built first and compared with the file on disk, so a
 * file that already matches is left alone.
 */
#include "SessionFontConfig.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "XdgFolders.h"
#include "iFileIO.h"
#include "iText.h"

namespace glyphdeck {
namespace {

// Goes over the input once, so the ampersands it adds are not escaped again: "/a&b<c" becomes
// "/a&amp;b&lt;c".
std::string EscapeXml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string SessionFontConfigText(const std::string& fontFolder) {
  return "<?xml version=\"1.0\"?>\n"
         "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         "<!-- Written by Glyphdeck: the fonts it installs for the current session. -->\n"
         "<fontconfig>\n"
         "  <dir>" +
         EscapeXml(fontFolder) +
         "</dir>\n"
         "</fontconfig>\n";
}

}  // namespace

std::string SessionFontConfigPath() {
  return ConfigHome() + "/fontconfig/conf.d/90-glyphdeck-session.conf";
}

void EnsureSessionFontConfig(const std::string& fontFolder) {
  const std::string path = SessionFontConfigPath();
  const std::string text = SessionFontConfigText(fontFolder);
  std::string current;
  bool missing = false;
  // A missing, unreadable or different file falls through to the write.
  if (ReadWholeFile(path, current, missing) && !missing && current == text)
    return;
  std::error_code error;
  // The error is not looked at here: without the folder the write below cannot succeed, and its
  // reason goes into the exception.
  std::filesystem::create_directories(std::string(FolderPart(path)), error);
  const TFileResult written = WriteFileAtomically(path, text);
  if (!written) {
    throw std::runtime_error("Cannot write the font configuration " + path + ": " + written.Reason);
  }
}

}  // namespace glyphdeck
