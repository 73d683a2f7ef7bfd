// Stands in for a program registered for font types, as the stub xdg-open does, and says what
// it got of its starter's process (a shell script cannot: the shell clears its signal mask):
// its soft limit of descriptors and its blocked signals ("SigBlk:" of /proc/self/status).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const char* const record = std::getenv("GLYPHDECK_TEST_XDG_OPEN_RECORD");
  if (record == nullptr)
    return 2;
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  std::string blocked;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigBlk:"))
      blocked = line;
  }
  std::ofstream(std::string(record) + ".state") << limit.rlim_cur << '\n' << blocked << '\n';
  {
    std::ofstream part(std::string(record) + ".part");
    for (int i = 1; i < argc; ++i)
      part << argv[i] << '\n';
  }
  std::filesystem::rename(std::string(record) + ".part", record);
  return 0;
}
