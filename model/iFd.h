// A file descriptor that closes with its owner.
#pragma once

#include <unistd.h>

namespace glyphdeck {

class TFd {
 public:
  explicit TFd(int fd) : FFd(fd) {}
  ~TFd() {
    if (FFd >= 0)
      ::close(FFd);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return FFd; }
  // Closes now, reporting the error that a plain close would lose.
  int Close() {
    const int rc = ::close(FFd);
    FFd = -1;
    return rc;
  }

 private:
  int FFd;
};

}  // namespace glyphdeck
