/*
 * Parses INI text into sections of lines, answers reads from that parsed form and edits it in
 * memory. Load keeps the raw text and line end of a line beside its decoded key and value. The
 * Read methods look up the decoded value, while Save joins the raw text, so a write has to update
 * both. Integer and bool writes go through WriteString, and a change reaches the disk only with a
 * later Save.
 */
#include "iIniFile.h"

#include <algorithm>
#include <charconv>

#include "iText.h"

namespace glyphdeck {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperAscii(a) == UpperAscii(b);
}

bool Quoted(std::string_view text) {
  return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
         text.back() == text.front();
}

// A value as the file gives it: blanks around it dropped, then one pair of matching quotes.
std::string DecodeValue(std::string_view raw) {
  // Trimming comes first, so quotes count only as the outermost characters: ' "a b " ' gives 'a b
  // ' with its inner trailing blank kept.
  const std::string_view value = Trim(raw);
  return std::string(Quoted(value) ? value.substr(1, value.size() - 2) : value);
}

// The value as it must be written so that DecodeValue gives it back.
std::string EncodeValue(std::string_view value) {
  std::string text(value);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  // Quotes go on only where DecodeValue would otherwise lose something: blanks at either end, or a
  // matching pair of quotes that belongs to the value. "x" with its quotes is written as ""x"",
  // and decoding strips just the outer pair.
  const bool needsQuotes =
      !text.empty() && (kBlanks.find(text.front()) != std::string::npos ||
                        kBlanks.find(text.back()) != std::string::npos || Quoted(text));
  return needsQuotes ? '"' + text + '"' : text;
}

// A template so that const reads and changing writes share one lookup. With duplicate section
// names the first one wins. The unnamed leading section is skipped, even for an empty name.
template <typename TSections>
auto FindSection(TSections& sections, std::string_view name) -> decltype(&sections.front()) {
  for (auto& section : sections) {
    if (!section.Header.Text.empty() && SameName(section.Name, name))
      return &section;
  }
  return nullptr;
}

template <typename TSections>
auto FindLine(TSections& sections, std::string_view section, std::string_view key)
    -> decltype(&sections.front().Lines.front()) {
  if (auto* found = FindSection(sections, section)) {
    for (auto& line : found->Lines) {
      if (!line.Key.empty() && SameName(line.Key, key))
        return &line;
    }
  }
  return nullptr;
}

}  // namespace

TFileResult TIniFile::Load() {
  FSections.clear();
  FLineEnd = "\n";
  std::string text;
  bool missing = false;
  TFileResult read = ReadWholeFile(FFileName, text, missing);
  // Recorded before the early return, so that a failed read is known to FKeptFile when Save asks
  // it.
  FKeptFile.Loaded(FFileName, read);
  if (!read || missing)
    return read;

  // Holds the lines before the first header; its empty Header.Text makes Save write no header for
  // it.
  FSections.push_back({});
  std::string_view rest = text;
  while (!rest.empty()) {
    // Without a further LF, end is the size of the rest: the line end comes out empty and the loop
    // stops after this line.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    std::string lineEnd(rest.substr(end, 1));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
      lineEnd.insert(0, 1, '\r');
    }
    // True only while the first line is handled, since that line then fills Lines or opens a
    // second section.
    if (FSections.size() == 1 && FSections.front().Lines.empty() && lineEnd.ends_with('\n'))
      FLineEnd = lineEnd;  // the lines a write adds end as the first line does

    const std::string_view trimmed = Trim(line);
    // Text after the bracket stays in Header.Text but not in the name: "[ Main ] x" is section
    // "Main". A line with no closing bracket is handled as an ordinary line.
    if (trimmed.starts_with('[') && trimmed.find(']') != std::string_view::npos) {
      FSections.push_back({{std::string(line), std::move(lineEnd), {}, {}},
                           std::string(Trim(trimmed.substr(1, trimmed.find(']') - 1))),
                           {}});
      continue;
    }
    TLine entry{std::string(line), std::move(lineEnd), {}, {}};
    // The first equals sign splits, so "a=b=c" has key "a" and value "b=c".
    if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      entry.Key = Trim(line.substr(0, equals));
      entry.Value = DecodeValue(line.substr(equals + 1));
    }
    FSections.back().Lines.push_back(std::move(entry));
  }
  return {};
}

TFileResult TIniFile::Save() const {
  if (TFileResult kept = FKeptFile.MayWrite(FFileName); !kept)
    return kept;
  std::string text;
  bool unended = false;  // the last line written had no line end in the file
  const auto put = [this, &text, &unended](const TLine& line) {
    text += line.Text;
    // A line that had no end gets one here, because a write may have added lines after it.
    text += line.End.empty() ? FLineEnd : line.End;
    unended = line.End.empty();
  };
  for (const TSection& section : FSections) {
    if (!section.Header.Text.empty())
      put(section.Header);
    for (const TLine& line : section.Lines)
      put(line);
  }
  // The unended line is still the last one, so the end added above is taken off again.
  if (unended)
    text.resize(text.size() - FLineEnd.size());
  return WriteFileAtomically(FFileName, text);
}

TIniFile::TLine TIniFile::NewLine(std::string text) const {
  return {std::move(text), FLineEnd, {}, {}};
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  const auto* line = FindLine(FSections, section, key);
  return line != nullptr ? line->Value : std::string(defaultValue);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const auto* line = FindLine(FSections, section, key);
  if (line == nullptr)
    return defaultValue;
  std::string_view text = line->Value;
  // std::from_chars accepts a minus sign but no plus sign.
  if (text.starts_with('+'))
    text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole value must be a number within int's range: "12px" and "99999999999" both give the
  // default.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size())
    return defaultValue;
  return value;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string text = EncodeValue(value);
  if (TLine* line = FindLine(FSections, section, key)) {
    // Compared in decoded form, after line breaks became blanks, so that rewriting an equal value
    // keeps the line's own spacing and quotes.
    if (line->Value != DecodeValue(text)) {
      // Keeps the key's spelling from the file and the line's End; blanks around the equals sign
      // go.
      line->Text = line->Key + '=' + text;
      line->Value = DecodeValue(text);
    }
    return;
  }
  TLine entry = NewLine(std::string(key) + '=' + text);
  entry.Key = key;
  entry.Value = DecodeValue(text);
  TSection* found = FindSection(FSections, section);
  if (found == nullptr) {
    // A blank line between the sections.
    if (!FSections.empty()) {
      auto& last = FSections.back().Lines;
      const bool empty = last.empty() && FSections.back().Header.Text.empty();
      // No second blank line is added after one that is there already, and none at the top of a
      // file without lines.
      if (!empty && (last.empty() || !Trim(last.back().Text).empty()))
        last.push_back(NewLine({}));
    }
    FSections.push_back(
        {NewLine('[' + std::string(section) + ']'), std::string(section), {std::move(entry)}});
    return;
  }
  // After the section's last key, so that blank lines before the next section stay there.
  auto& lines = found->Lines;
  // The base of the reverse iterator is the position just after the last key; in a section without
  // keys it is the beginning, right below the header.
  const auto lastKey =
      std::find_if(lines.rbegin(), lines.rend(), [](const TLine& l) { return !l.Key.empty(); });
  lines.insert(lastKey.base(), std::move(entry));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace glyphdeck
