/*
 * Takes the URL apart from the left, scheme, host, then path, and decodes the percent escapes
 * last.
 */
#include "FileUrlPath.h"

#include <QByteArray>

#include "model/iText.h"

namespace glyphdeck {
namespace {

bool EqualCaseBlind(std::string_view text, std::string_view lower) {
  return LowerAscii(text) == lower;
}

}  // namespace

std::optional<std::string> FileUrlPath(std::string_view url) {
  constexpr std::string_view scheme = "file:";
  // A text shorter than the scheme fails here, so the next substr cannot start past its end.
  if (!EqualCaseBlind(url.substr(0, scheme.size()), scheme))
    return std::nullopt;
  std::string_view rest = url.substr(scheme.size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (!host.empty() && !EqualCaseBlind(host, "localhost"))
      return std::nullopt;
    rest.remove_prefix(host.size());
  }
  // Cut before decoding, so an encoded "?" stays in the name: "/a%3Fb?x" gives "/a?b".
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (!rest.starts_with('/'))
    return std::nullopt;
  const QByteArray path =
      QByteArray::fromPercentEncoding(QByteArray(rest.data(), static_cast<qsizetype>(rest.size())));
  if (path.contains('\0'))
    return std::nullopt;
  return path.toStdString();
}

}  // namespace glyphdeck
