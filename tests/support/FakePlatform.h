// In-memory stand-ins for the session's font table and the shell.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/iPlatform.h"

namespace glyphdeck::test {

// Files named in Fonts add their families; any other file is not a font.
class FakeFontTable : public IFontTable {
 public:
  std::vector<std::string> Installed = {"Default", "DejaVu Sans"};
  std::map<std::string, std::vector<std::string>> Fonts;  // path -> families it brings
  std::vector<std::string> Calls;

  TAddedFonts AddFontResource(const std::string& path) override;
  void RemoveFontResource(const std::string& path) override;
  void BroadcastFontChange() override { Calls.push_back("broadcast"); }
  std::vector<std::string> ScreenFonts() override;

 private:
  std::multiset<std::string> FAdded;
};

class FakeShell : public IShell {
 public:
  std::vector<std::string> Calls;

  // What OpenWithOtherProgram answers.
  TFileResult OtherProgram;

  void ShellOpen(const std::string& path) override { Calls.push_back("open " + path); }
  TFileResult OpenWithOtherProgram(const std::string& path) override {
    Calls.push_back("open with other " + path);
    return OtherProgram;
  }
  void ShellProperties(const std::string& path) override { Calls.push_back("properties " + path); }
  void ShowInFolder(const std::string& path) override { Calls.push_back("folder " + path); }
};

}  // namespace glyphdeck::test
