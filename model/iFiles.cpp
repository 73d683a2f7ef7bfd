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
  std::string title(name.substr(0, name.find('.')));
  for (std::size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z')
      title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

std::string ApplicationTitle() {
  return ApplicationTitleOf(gExePath);
}

}  // namespace glyphdeck
