/*
 * Folds case and splits paths on strings held as bytes. The ASCII folding ignores the locale and
 * leaves bytes from 0x80 up alone, so UTF-8 text stays whole; the hash and the equality share it.
 * LowerForLocale instead decodes characters by the current C locale. The path functions return
 * views into the caller's text, which must outlive them.
 */
#include "iText.h"

#include <climits>
#include <cstdint>
#include <cwchar>
#include <cwctype>

namespace glyphdeck {

namespace {

char UpperAsciiChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAsciiChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = UpperAsciiChar(c);
  return result;
}

std::string LowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = LowerAsciiChar(c);
  return result;
}

std::size_t TAsciiCaselessHash::operator()(std::string_view text) const noexcept {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : text) {
    // Folded just as TAsciiCaselessEqual folds, so that equal texts hash alike. The cast keeps a
    // byte from 0x80 up from being sign-extended where char is signed.
    hash ^= static_cast<unsigned char>(UpperAsciiChar(c));
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

bool TAsciiCaselessEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAsciiChar(a[i]) != UpperAsciiChar(b[i]))
      return false;
  }
  return true;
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
      result += LowerAsciiChar(static_cast<char>(c));
      ++i;
      continue;
    }
    wchar_t wc;
    const std::size_t used = std::mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    // mbrtowc reports invalid and incomplete input as (size_t)-1 and -2, both larger than any rest
    // of the text. One byte is kept and decoding starts afresh at the next, with the state
    // cleared.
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
    // Advances by the bytes read, not those written: a lower-case form may differ in length.
    i += used;
  }
  return result;
}

}  // namespace glyphdeck
