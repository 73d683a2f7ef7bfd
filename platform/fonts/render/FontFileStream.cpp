/*
 * Feeds FreeType from a file descriptor and tells files apart. The constructor gets a descriptor
 * of its own and fills in the FT_Stream, whose callback ReadAt leads back to Read; small reads are
 * served from a few cached blocks through BlockAt, large ones straight from the file. The identity
 * and key functions let the caches notice a changed file and forget one.
 */
#include "FontFileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/fonts/FontFileCheck.h"

namespace glyphdeck::render {
namespace {

// The change time, in nanoseconds, gives away a file rewritten in place at the same length; 5
// seconds and 7 nanoseconds make 5000000007.
TFileIdentity IdentityFrom(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size,
          status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  // FreeType asks with a count of 0 only whether the offset is inside the file.
  if (count == 0)
    return offset > stream->size ? 1 : 0;
  return static_cast<TFontFileStream*>(stream->descriptor.pointer)->Read(offset, buffer, count);
}

}  // namespace

bool IdentityOf(const TFontFileRef& file, TFileIdentity& identity) {
  struct stat status {};
  const int result =
      file.Descriptor >= 0 ? ::fstat(file.Descriptor, &status) : ::stat(file.Path.c_str(), &status);
  if (result != 0)
    return false;
  identity = IdentityFrom(status);
  return true;
}

// The prefix keeps descriptor 7 apart from a file whose path is "7".
std::string FileKey(const TFontFileRef& file) {
  return file.Descriptor >= 0 ? "fd:" + std::to_string(file.Descriptor) : "path:" + file.Path;
}

TForgottenFiles::TForgottenFiles(const std::vector<TFontFileRef>& files) {
  for (const TFontFileRef& file : files) {
    FKeys.insert(FileKey(file));
    // A file that can no longer be examined is still known by its key.
    if (TFileIdentity identity; IdentityOf(file, identity))
      FIdentities.emplace(identity.Device, identity.Inode);
  }
}

// Device and inode alone are compared, so a file changed since it was opened still counts as the
// same.
bool TForgottenFiles::Is(const std::string& key, const TFileIdentity& identity) const {
  // Most often one file: its key compared, not hashed.
  return FIdentities.contains({identity.Device, identity.Inode}) ||
         (FKeys.size() == 1 ? *FKeys.begin() == key : FKeys.contains(key));
}

TFontFileStream::TFontFileStream(const TFontFileRef& file) {
  struct stat status {};
  if (file.Descriptor >= 0) {
    // The duplicate lets the caller close its descriptor while the face stays open.
    FFd = ::fcntl(file.Descriptor, F_DUPFD_CLOEXEC, 0);
    if (FFd >= 0 && (::fstat(FFd, &status) != 0 || !S_ISREG(status.st_mode))) {
      ::close(FFd);
      FFd = -1;
      errno = EBADF;
    }
  } else {
    // Cleared so that a refusal without a system error can be told from a failed call when the
    // reason is made below.
    errno = 0;
    FFd = OpenCheckedFontFile(file.Path, status);
  }
  if (FFd < 0) {
    FReason = errno != 0 ? QStringLiteral("cannot open the file: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)))
                         : QStringLiteral(
                               "not a font file: not a regular file, empty, or too "
                               "many faces");
    return;
  }
  FIdentity = IdentityFrom(status);
  // FreeType gets this object's address back in ReadAt, so the object must stay where it is while
  // a face uses it.
  FStream.descriptor.pointer = this;
  FStream.size = static_cast<unsigned long>(status.st_size);
  FStream.read = &ReadAt;
}

unsigned long TFontFileStream::ReadDirect(unsigned long offset, unsigned char* buffer,
                                          unsigned long count) const {
  unsigned long done = 0;
  while (done < count) {
    // A duplicated descriptor shares its file position with the caller's; pread neither uses nor
    // moves it.
    const ssize_t read =
        ::pread(FFd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR)
      continue;
    // The end of the file and an error both stop the loop, and the caller sees a short count.
    if (read <= 0)
      break;
    done += static_cast<unsigned long>(read);
  }
  return done;
}

const TFontFileStream::TBlock* TFontFileStream::BlockAt(unsigned long offset) {
  // Rounds down to a block's start: were blocks 4096 bytes, offset 5000 would fall in the one at
  // 4096.
  const unsigned long start = offset - offset % kBlockSize;
  TBlock* oldest = nullptr;
  for (std::unique_ptr<TBlock>& block : FBlocks) {
    if (!block)
      block = std::make_unique_for_overwrite<TBlock>();
    // A block whose last read brought nothing has Size 0 and must not count as a hit.
    if (block->Size > 0 && block->Offset == start) {
      block->Used = ++FUses;
      return block.get();
    }
    if (oldest == nullptr || block->Used < oldest->Used)
      oldest = block.get();
  }
  // No block holds the offset, so the one used longest ago is overwritten; a pointer returned
  // earlier may now show other bytes.
  oldest->Offset = start;
  oldest->Size = ReadDirect(start, oldest->Bytes.data(), kBlockSize);
  oldest->Used = ++FUses;
  return oldest;
}

unsigned long TFontFileStream::Read(unsigned long offset, unsigned char* buffer,
                                    unsigned long count) {
  // A large read would push out several blocks for bytes it copies once, so it goes around them.
  if (count >= kBlockSize)
    return ReadDirect(offset, buffer, count);
  unsigned long done = 0;
  while (done < count) {
    const TBlock* block = BlockAt(offset + done);
    const unsigned long inside = offset + done - block->Offset;
    // The block ends before the wanted byte, as at the end of the file; stopping here keeps the
    // subtraction below from wrapping.
    if (block->Size <= inside)
      break;
    const unsigned long piece = std::min(count - done, block->Size - inside);
    std::memcpy(buffer + done, block->Bytes.data() + inside, piece);
    done += piece;
  }
  return done;
}

TFontFileStream::~TFontFileStream() {
  if (FFd >= 0)
    ::close(FFd);
}

}  // namespace glyphdeck::render
