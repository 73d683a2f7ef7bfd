// Any bytes as a font file: the renderer opens a face of it from a descriptor, shapes, draws
// and lays out a short mixed text, and never crashes. The last byte chooses the face index.
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <cstdint>

#include "FuzzFontFile.h"
#include "platform/fonts/render/ParagraphLayout.h"
#include "platform/fonts/render/SampleRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glyphdeck::render;
  const int fd = FuzzFontFile(data, size);
  if (fd < 0)
    return 0;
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
