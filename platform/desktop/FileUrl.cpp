#include "FileUrl.h"

#include <QByteArray>
#include <filesystem>

namespace glyphdeck {

QUrl FileUrl(const std::string& path) {
  const std::string absolute = std::filesystem::absolute(path).native();
  const QByteArray bytes(absolute.data(), static_cast<qsizetype>(absolute.size()));
  return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace glyphdeck
