// Every test process runs in a home of its own: HOME, the XDG folders and FONTCONFIG_FILE
// point into a fresh temporary folder (in the user's runtime folder, else in the build tree)
// that is removed when the process ends. Its language is C, or GLYPHDECK_TEST_LANG's.
#pragma once

#include <string>

namespace glyphdeck::test {

class IsolatedEnvironment {
 public:
  IsolatedEnvironment();
  ~IsolatedEnvironment();
  IsolatedEnvironment(const IsolatedEnvironment&) = delete;
  IsolatedEnvironment& operator=(const IsolatedEnvironment&) = delete;

  // The temporary folder; all paths below end without "/".
  const std::string& Root() const { return FRoot; }
  std::string Home() const { return FRoot + "/home"; }
  std::string ConfigHome() const { return FRoot + "/home/.config"; }
  std::string RuntimeDir() const { return FRoot + "/runtime"; }
  // The one font folder of the test's fontconfig configuration.
  std::string FontDir() const { return FRoot + "/fonts"; }
  // A scratch folder for the test's own files.
  std::string WorkDir() const { return FRoot + "/work"; }

 private:
  std::string FRoot;
};

// The environment of the running test process.
const IsolatedEnvironment& Isolation();

// Writes bytes to a file, creating its folders; throws on failure.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace glyphdeck::test
