/*
 * Reads the /proc/self/exe link into a buffer that grows until the path fits; the result is empty
 * when the link cannot be read.
 */
#include "ExePath.h"

#include <unistd.h>

#include <vector>

namespace glyphdeck {

std::string ExecutablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0)
      return {};
    // readlink cuts a long path without an error, so a full buffer counts as cut: 4096 bytes read
    // leads to another try with 8192.
    if (static_cast<std::size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace glyphdeck
