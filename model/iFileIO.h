// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <string>
#include <string_view>

namespace glyphdeck {

// The outcome of a file operation; Reason is the system's text when it failed.
struct TFileResult {
  bool Ok = true;
  std::string Reason;

  explicit operator bool() const { return Ok; }
  static TFileResult Failed(int error);
};

// Reads the whole file into bytes. Missing is set (and the result is Ok) when no file
// exists at the path.
TFileResult ReadWholeFile(const std::string& path, std::string& bytes, bool& missing);

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it
// over path, so the file at path is always either the old or the new one.
TFileResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace glyphdeck
