// Makes permission bits bind the test process, also when it runs as root: while an
// instance lives, the capabilities that override file access checks are off.
#pragma once

namespace glyphdeck::test {

class FileAccessGuard {
 public:
  FileAccessGuard();
  ~FileAccessGuard();
  FileAccessGuard(const FileAccessGuard&) = delete;
  FileAccessGuard& operator=(const FileAccessGuard&) = delete;

 private:
  unsigned FSaved[2] = {0, 0};
  bool FChanged = false;
};

}  // namespace glyphdeck::test
