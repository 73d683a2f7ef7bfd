/*
 * Keeps the executable's path and base name in globals that SetAppExePath sets together, and works
 * out the title from the path at each call.
 */
#include "iFiles.h"

#include "iText.h"

namespace glyphdeck {
namespace {

std::string gExePath;
std::string gBaseName;

}  // namespace

void SetAppExePath(std::string exePath) {
  gExePath = std::move(exePath);
  const std::string_view name = FileNamePart(gExePath);
  // Cuts at the last dot, the title at the first: Tool.x.exe gives "Tool.x" here and "Tool" there.
  gBaseName = std::string(name.substr(0, name.rfind('.')));
}

const std::string& AppExePath() {
  return gExePath;
}

const std::string& AppBaseName() {
  return gBaseName;
}

std::string ApplicationTitleOf(std::string_view exePath) {
  const std::string_view name = FileNamePart(exePath);
  const std::string_view title = name.substr(0, name.find('.'));
  return title.empty() ? std::string() : title.front() + LowerAscii(title.substr(1));
}

std::string ApplicationTitle() {
  return ApplicationTitleOf(gExePath);
}

}  // namespace glyphdeck
