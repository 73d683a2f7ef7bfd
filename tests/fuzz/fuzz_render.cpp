// Any bytes as a font file: the renderer opens a face of it from a descriptor, shapes, draws
// and lays out a short mixed text, and never crashes. The last byte chooses the face index.
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <cstdint>

#include "platform/fonts/render/ParagraphLayout.h"
#include "platform/fonts/render/SampleRenderer.h"

// As in tests/lsan.supp: fontconfig keeps what it parsed of its configuration, and FreeType
// 2.12 loses a stream on a failed WOFF opening.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glyphdeck::render;
  const int fd = ::memfd_create("fuzz-font", MFD_CLOEXEC);
  if (fd < 0)
    return 0;
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const int face = size > 0 ? data[size - 1] % 3 : 0;
  const TSampleFont font = TSampleFont::OfFile(TFontFileRef::FromDescriptor(fd), face, 23);
  const QString text =
      QString::fromUtf8("Ag fi \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xE0\xA4\xA8\xE0\xA4\xAE");
  RenderSample(font, text, 0xff000000);
  const TParagraphLayout layout(font, text + "\n" + text, 60);
  QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  layout.Draw(painter, QPointF(0, 0));
  layout.PositionAt(QPointF(30, 30));
  ForgetFontFile(font.File);
  ::close(fd);
  return 0;
}
