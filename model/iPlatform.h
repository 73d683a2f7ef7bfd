// What the model needs of the desktop: the session's font table and the shell.
// The platform layer implements these; tests use fakes.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

class IFontTable {
 public:
  virtual ~IFontTable() = default;
  // Makes the fonts of the file usable for this logon session; returns the number of
  // fonts (faces) added, 0 when the file is not a usable font.
  virtual int AddFontResource(const std::string& path) = 0;
  // Takes back one AddFontResource of the file.
  virtual void RemoveFontResource(const std::string& path) = 0;
  // Tells the session's programs, this one included, that the fonts changed; returns
  // once this program's font list is up to date.
  virtual void BroadcastFontChange() = 0;
  // The installed font families, each once, sorted without regard to case.
  virtual std::vector<std::string> ScreenFonts() = 0;
};

class IShell {
 public:
  virtual ~IShell() = default;
  // Starts the desktop's default action on the path; failures of the action are not reported.
  virtual void ShellOpen(const std::string& path) = 0;
  // Shows the file's property sheet; throws std::system_error with the reason on failure.
  virtual void ShellProperties(const std::string& path) = 0;
  // Opens the folder that holds the file, with the file selected where the file manager can.
  virtual void ShowInFolder(const std::string& path) = 0;
};

}  // namespace glyphdeck
