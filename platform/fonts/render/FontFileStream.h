// A font file as FreeType reads it: a duplicate of the caller's descriptor (or of a checked
// opening of the path), read with pread so that nothing is mapped that a truncation could
// turn into a fault, and the file's identity, which tells a file from another one that later
// takes the same descriptor number or path. FreeType reads a face's tables in many small
// pieces (about 80 reads to open one), so small reads come from a few blocks kept.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/types.h>
#include <QString>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "SampleRenderer.h"

namespace glyphdeck::render {

struct TFileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  long long ChangedNanoseconds = 0;
  bool operator==(const TFileIdentity&) const = default;
};

// The identity of the file the reference names now; false when it names none.
bool IdentityOf(const TFontFileRef& file, TFileIdentity& identity);

// The key the caches know a file by.
std::string FileKey(const TFontFileRef& file);

// Files to forget: by their keys, and by their devices and inodes while they have them, which
// name them also where they were opened by another path (a link, as fontconfig finds a
// session's font) or descriptor. Each question costs the same however many files there are.
class TForgottenFiles {
 public:
  explicit TForgottenFiles(const std::vector<TFontFileRef>& files);
  bool Is(const std::string& key, const TFileIdentity& identity) const;

 private:
  std::unordered_set<std::string> FKeys;
  std::set<std::pair<dev_t, ino_t>> FIdentities;
};

class TFontFileStream {
 public:
  // Opens the file; Stream() is null and Reason() says why when it cannot.
  explicit TFontFileStream(const TFontFileRef& file);
  ~TFontFileStream();
  TFontFileStream(const TFontFileStream&) = delete;
  TFontFileStream& operator=(const TFontFileStream&) = delete;

  FT_Stream Stream() { return FFd >= 0 ? &FStream : nullptr; }
  // What FreeType's reads call: count bytes at the offset into the buffer.
  unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count);
  const TFileIdentity& Identity() const { return FIdentity; }
  const QString& Reason() const { return FReason; }

 private:
  static constexpr unsigned long kBlockSize = 4 * 1024;
  struct TBlock {
    unsigned long Offset = 0;
    unsigned long Size = 0;  // 0 while it holds nothing
    unsigned Used = 0;
    std::array<unsigned char, kBlockSize> Bytes;
  };
  const TBlock* BlockAt(unsigned long offset);
  unsigned long ReadDirect(unsigned long offset, unsigned char* buffer, unsigned long count) const;

  int FFd = -1;
  FT_StreamRec FStream{};
  std::array<std::unique_ptr<TBlock>, 8> FBlocks;
  unsigned FUses = 0;
  TFileIdentity FIdentity;
  QString FReason;
};

}  // namespace glyphdeck::render
