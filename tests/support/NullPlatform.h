// A font table that knows no fonts and a shell that does nothing, for programs that exercise
// the model without a desktop (fuzzers, benchmarks).
#pragma once

#include <string>
#include <vector>

#include "model/iPlatform.h"

namespace glyphdeck::test {

class NullFontTable : public IFontTable {
 public:
  TAddedFonts AddFontResource(const std::string&) override { return {}; }
  void RemoveFontResource(const std::string&) override {}
  void BroadcastFontChange() override {}
  std::vector<std::string> ScreenFonts() override { return {}; }
};

class NullShell : public IShell {
 public:
  void ShellOpen(const std::string&) override {}
  TFileResult OpenWithOtherProgram(const std::string&) override { return {}; }
  void ShellProperties(const std::string&) override {}
  void ShowInFolder(const std::string&) override {}
};

}  // namespace glyphdeck::test
