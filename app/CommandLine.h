// The program's command line: its own options, Qt's own options (handed on to the
// application), and the files and folders named.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

// The exit status for a command line that is refused, as other command-line tools use it.
inline constexpr int kUsageError = 2;

struct TCommandLine {
  enum class TAction { Run, PrintHelp, PrintVersion, Refuse };
  TAction Action = TAction::Run;
  // For PrintHelp and PrintVersion the text for stdout; for Refuse the error and the usage,
  // for stderr.
  std::string Text;
  // argv[0], then each of Qt's own options (-platform, -style, ...) with its value.
  std::vector<std::string> QtArguments;
  // The other arguments, and all after "--", with their bytes as given.
  std::vector<std::string> Names;
};

// Needs no application object, so that --help and --version work without a display.
TCommandLine ParseCommandLine(int argc, char** argv);

// An argc and argv of its own for the application, which keeps both and may take options
// out of them: they must outlive it.
class TArgumentVector {
 public:
  explicit TArgumentVector(std::vector<std::string> arguments);
  TArgumentVector(const TArgumentVector&) = delete;
  TArgumentVector& operator=(const TArgumentVector&) = delete;

  int& Count() { return FCount; }
  char** Values() { return FValues.data(); }

 private:
  std::vector<std::string> FArguments;
  std::vector<char*> FValues;
  int FCount = 0;
};

}  // namespace glyphdeck
