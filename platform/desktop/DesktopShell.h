// The shell actions on files and links: the desktop's default handler (xdg-open) and the file
// manager over the session D-Bus (org.freedesktop.FileManager1).
#pragma once

#include <functional>
#include <string>

#include "model/iPlatform.h"

namespace glyphdeck {

class TDesktopShell : public IShell {
 public:
  // onRequestFailed is called when a request cannot even be issued (an error while preparing it).
  explicit TDesktopShell(std::function<void()> onRequestFailed);

  // A text with a URL scheme ("https://...", "mailto:...") opens as that link, its
  // percent-encoding kept; any other text is a path and opens as a file URL of its bytes.
  void ShellOpen(const std::string& text) override;
  // With the program's desktop file name (QGuiApplication::desktopFileName) and executable
  // as this program.
  TFileResult OpenWithOtherProgram(const std::string& path) override;
  // Throws std::system_error when the file cannot be reached (ENOENT for a deleted file), and
  // std::runtime_error with the bus's reason when no session bus or no file manager is there.
  // Does not wait for the file manager, which may take its time to start.
  void ShellProperties(const std::string& path) override;
  // Asks the file manager to show the file selected in its folder; without a file manager, opens
  // the folder ("/dir/") with the default handler.
  void ShowInFolder(const std::string& path) override;

 private:
  std::function<void()> FOnRequestFailed;
};

}  // namespace glyphdeck
