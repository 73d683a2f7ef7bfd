// The reverse of FileUrl: the path's exact bytes back from a file URL, as a drop delivers it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glyphdeck {

// The percent-decoded path of "file:///path", "file://localhost/path" or "file:/path" (the
// scheme and the host compared case-blind); a query or fragment is not part of the path. None
// for any other scheme, another host, a path that is not absolute or holds a zero byte.
std::optional<std::string> FileUrlPath(std::string_view url);

}  // namespace glyphdeck
