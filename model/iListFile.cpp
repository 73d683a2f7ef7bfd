#include "iListFile.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "iExtensions.h"
#include "iListFileFormat.h"
#include "iPathProbe.h"
#include "iText.h"

namespace glyphdeck {
namespace {

// The lines of a list file that hold a TAB followed by a path with a font extension, in file
// order. A line ends at CR LF, a lone CR or a lone LF. The next CR and the next LF are each
// looked for once with memchr, which scans many bytes at a time, and kept until the line
// passes them: the start reads lists of tens of thousands of lines.
std::vector<TListFileCandidate> CandidateLines(std::string_view text) {
  const std::string extensions = UpperAscii(FontFileExtensions);
  std::vector<TListFileCandidate> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // At or past the line start; npos for none.
  std::size_t nextCr = text.find('\r'), nextLf = text.find('\n');
  for (std::size_t start = 0; start < text.size();) {
    if (nextCr < start)
      nextCr = text.find('\r', start);
    if (nextLf < start)
      nextLf = text.find('\n', start);
    const std::size_t end = std::min({nextCr, nextLf, text.size()});
    const std::string_view line = text.substr(start, end - start);
    start = end + (end == nextCr && end + 1 == nextLf ? 2 : 1);

    const std::optional<ListFileFormat::TLine> parsed = ListFileFormat::ParseLine(line);
    // The line holds no CR or LF: of what a list line cannot store, only NUL is left to test.
    if (parsed && HasListedExtension(parsed->Path, extensions) &&
        parsed->Path.find('\0') == std::string_view::npos)
      lines.push_back({parsed->Path, parsed->Mark});
  }
  return lines;
}

// Reads the file into text and gives its candidate lines (views into text).
TFileResult ReadCandidates(const std::string& path, std::string& text,
                           std::vector<TListFileCandidate>& candidates) {
  bool missing = false;
  TFileResult result = ReadWholeFile(path, text, missing, kListFileLimit);
  if (result && !missing)
    candidates = CandidateLines(text);
  return result;
}

std::vector<bool> RepeatedNamesOf(const std::vector<TListFileCandidate>& candidates) {
  std::unordered_set<std::string_view, TAsciiCaselessHash, TAsciiCaselessEqual> names;
  names.reserve(candidates.size());
  std::vector<bool> repeated(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i)
    repeated[i] = !names.insert(FileNamePart(candidates[i].Path)).second;
  return repeated;
}

std::vector<bool> ExistingCandidates(const std::vector<TListFileCandidate>& candidates,
                                     TFolderListingAhead* ahead) {
  std::vector<std::string_view> paths;
  paths.reserve(candidates.size());
  for (const TListFileCandidate& candidate : candidates)
    paths.push_back(candidate.Path);
  return ExistingFiles(paths, ahead);
}

}  // namespace

TListFileContents ReadListFile(const std::string& path) {
  TListFileContents contents;
  std::string text;
  std::vector<TListFileCandidate> candidates;
  contents.Result = ReadCandidates(path, text, candidates);
  const std::vector<bool> exists = ExistingCandidates(candidates, nullptr);
  contents.Lines.reserve(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (exists[i])
      contents.Lines.push_back({candidates[i].Path, candidates[i].Mark});
  }
  return contents;
}

TListFileReader::TListFileReader(std::string path)
    : FPath(std::move(path)),
      FRead(FReadPromise.get_future().share()),
      FLookedAt(FExistingPromise.get_future().share()),
      FThread([this] { Run(); }) {}

void TListFileReader::Run() {
  std::optional<TFolderListingAhead> ahead;
  try {
    FResult = ReadCandidates(FPath, FText, FCandidates);
    // A list names the files of few folders, mostly: the first one's is listed meanwhile.
    if (!FCandidates.empty())
      ahead.emplace(FCandidates.front().Path);
    // An empty list's look is made where it is asked for, without a thread.
    FRepeated = std::async(FCandidates.empty() ? std::launch::deferred : std::launch::async,
                           RepeatedNamesOf, std::cref(FCandidates))
                    .share();
    FReadPromise.set_value();
  } catch (...) {
    FReadPromise.set_exception(std::current_exception());
    FExistingPromise.set_exception(std::current_exception());
    return;
  }
  try {
    FExisting = ExistingCandidates(FCandidates, ahead ? &*ahead : nullptr);
    FExistingPromise.set_value();
  } catch (...) {
    FExistingPromise.set_exception(std::current_exception());
  }
}

const TFileResult& TListFileReader::Result() {
  FRead.get();
  return FResult;
}

const std::vector<TListFileCandidate>& TListFileReader::Candidates() {
  FRead.get();
  return FCandidates;
}

const std::vector<bool>& TListFileReader::RepeatedNames() {
  FRead.get();
  return FRepeated.get();
}

const std::vector<bool>& TListFileReader::Existing() {
  FLookedAt.get();
  return FExisting;
}

void TListFileReader::Release() {
  FLookedAt.wait();
  if (FRepeated.valid())
    FRepeated.wait();  // it reads the candidates
  FCandidates = {};
  FText = {};
}

}  // namespace glyphdeck
