// glyphdeck-thumbnailer [-s SIZE] INPUT OUTPUT: the thumbnail a file manager shows for a font
// file, as a PNG. INPUT is a path or a file URL. A file that draws nothing, or takes longer than
// the time bound, exits non-zero and leaves no OUTPUT.
#include <unistd.h>

#include <QSaveFile>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "Thumbnail.h"
#include "platform/desktop/FileUrlPath.h"

namespace {

// A damaged file may make FreeType or HarfBuzz slow; the file manager waits for us.
constexpr unsigned kSecondsAtMost = 10;
constexpr int kLargestSize = 2048;

int Usage() {
  std::fputs("usage: glyphdeck-thumbnailer [-s SIZE] INPUT OUTPUT\n", stderr);
  return 2;
}

std::string InputPath(const std::string& input) {
  if (auto path = glyphdeck::FileUrlPath(input))
    return *path;
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 128;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "-s") == 0) {
    if (argc < 3)
      return Usage();
    const std::string_view text(argv[2]);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 1 ||
        size > kLargestSize) {
      return Usage();
    }
    first = 3;
  }
  if (argc - first != 2)
    return Usage();
  const std::string input = InputPath(argv[first]);
  const char* output = argv[first + 1];

  // The default action of SIGALRM ends the process before anything is written.
  alarm(kSecondsAtMost);
  const glyphdeck::TThumbnail thumbnail = glyphdeck::DrawThumbnail(input, size);
  alarm(0);
  if (thumbnail.Image.isNull()) {
    std::fprintf(stderr, "glyphdeck-thumbnailer: %s: %s\n", input.c_str(),
                 thumbnail.Reason.toLocal8Bit().constData());
    return 1;
  }
  QSaveFile file(QString::fromLocal8Bit(output));
  if (!file.open(QIODevice::WriteOnly) || !thumbnail.Image.save(&file, "PNG") || !file.commit()) {
    std::fprintf(stderr, "glyphdeck-thumbnailer: %s: %s\n", output,
                 file.errorString().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
