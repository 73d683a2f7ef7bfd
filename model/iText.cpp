#include "iText.h"

#include <climits>
#include <cwchar>
#include <cwctype>

namespace glyphdeck {

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string_view FileNamePart(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderPart(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string LowerForLocale(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::mbstate_t state{};
  char buffer[MB_LEN_MAX];
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {  // every encoding a Linux locale uses keeps ASCII as it is
      result += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      ++i;
      continue;
    }
    wchar_t wc;
    const std::size_t used = std::mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    if (used == 0 || used > text.size() - i) {  // invalid, incomplete, or a NUL
      state = {};
      result += text[i++];
      continue;
    }
    std::mbstate_t out{};
    const std::size_t written = std::wcrtomb(buffer, static_cast<wchar_t>(std::towlower(wc)), &out);
    if (written == static_cast<std::size_t>(-1)) {
      result.append(text.data() + i, used);
    } else {
      result.append(buffer, written);
    }
    i += used;
  }
  return result;
}

}  // namespace glyphdeck
