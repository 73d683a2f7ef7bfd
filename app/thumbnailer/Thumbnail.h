// A font file's thumbnail: its first face's ThumbnailText, dark on a light square.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace glyphdeck {

struct TThumbnail {
  QImage Image;    // size by size; null when the file draws nothing
  QString Reason;  // why, when null
};

TThumbnail DrawThumbnail(const std::string& path, int size);

}  // namespace glyphdeck
