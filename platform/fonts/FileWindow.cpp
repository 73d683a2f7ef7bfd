/*
 * Answers FreeType's stream reads from one open descriptor. The static callback finds its window
 * again through the stream's descriptor pointer and hands it each read; a small one is copied out
 * of the buffer, refilled from that read's own offset on a miss, and a larger one goes straight to
 * the file.
 */
#include "FileWindow.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace glyphdeck {

TFileWindow::TFileWindow(int fd, unsigned long size, std::stop_token stop)
    : FFd(fd), FSize(size), FStop(std::move(stop)) {}

FT_StreamRec TFileWindow::Stream() {
  FT_StreamRec stream{};
  stream.descriptor.pointer = this;
  stream.size = FSize;
  stream.read = &TFileWindow::Read;
  return stream;
}

unsigned long TFileWindow::Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                                unsigned long count) {
  // The end itself is a valid position; a non-zero answer to a zero count tells FreeType that the
  // seek failed.
  if (count == 0)  // a seek
    return offset <= stream->size ? 0 : 1;
  return static_cast<TFileWindow*>(stream->descriptor.pointer)->Read(offset, buffer, count);
}

unsigned long TFileWindow::Read(unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count > FBytes.size())
    return ReadFile(offset, buffer, count);
  // With 65536 bytes held from 1000, the window ends at 66536, so 4 bytes at 66534 miss and refill
  // it from 66534.
  if (offset < FStart || offset + count > FStart + FLength) {
    FStart = offset;
    FLength = ReadFile(offset, FBytes.data(), FBytes.size());
  }
  // A refill near the end of the file may hold less than was asked; FreeType takes the short count
  // as a failed read.
  const unsigned long available = offset - FStart < FLength ? FLength - (offset - FStart) : 0;
  const unsigned long copied = std::min(count, available);
  std::memcpy(buffer, FBytes.data() + (offset - FStart), copied);
  return copied;
}

unsigned long TFileWindow::ReadFile(unsigned long offset, unsigned char* buffer,
                                    unsigned long count) const {
  unsigned long done = 0;
  while (done < count && !FStop.stop_requested()) {
    const unsigned long part = std::min<unsigned long>(count - done, FBytes.size());
    const ssize_t got = ::pread(FFd, buffer + done, part, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

}  // namespace glyphdeck
