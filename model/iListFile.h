// Reading a list file: the lines a load appends, found without touching a list, so that the
// reading can run anywhere (on another thread too) and the list takes the result.
#pragma once

#include <cstddef>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "iFileIO.h"
#include "iFont.h"
#include "iSharedPath.h"

namespace glyphdeck {

struct TListFileLine {
  TSharedPath Path;
  TMark Mark;  // clamped to -1..7
};

struct TListFileContents {
  TFileResult Result;  // a missing file is Ok and empty
  // In file order: the lines that hold a TAB and a path with a font extension, storable in a
  // line, that names an existing file. Repeated file names are left to the list to drop.
  std::vector<TListFileLine> Lines;
};

// The largest list file read, and written (TFontFileList::SaveToFile). A line is a mark, a TAB, a
// font's path (some 50 to 150 bytes) and CR LF: 64 MiB hold over half a million of them, more fonts
// than any real collection has, and ReadListFile still takes under a second for that much.
inline constexpr std::size_t kListFileLimit = std::size_t{64} << 20;

// A list file larger than kListFileLimit, or one that is not a regular file, is refused.
TListFileContents ReadListFile(const std::string& path);

// A list file's lines as read, before the files they name are looked at: those that hold a
// TAB and a path with a font extension, storable in a line. Paths are views into the text
// that was read.
struct TListFileCandidate {
  std::string_view Path;
  TMark Mark;  // clamped to -1..7
};

// One list file read ahead on a thread of its own, so that the reading overlaps other work. It
// hands over its lines first and which of their files exist once it has looked, so that the
// list can make its entries meanwhile; a second thread finds the repeated names meanwhile. Its
// destruction waits for a reading still under way.
class TListFileReader {
 public:
  // Starts reading path.
  explicit TListFileReader(std::string path);
  TListFileReader(const TListFileReader&) = delete;
  TListFileReader& operator=(const TListFileReader&) = delete;

  const std::string& Path() const { return FPath; }
  // Wait for the reading: ReadListFile's result (a missing file is Ok and has no lines), and
  // the candidate lines, which stay valid as long as the reader.
  const TFileResult& Result();
  const std::vector<TListFileCandidate>& Candidates();
  // Waits for the look at the names, made beside the look at the files: whether each
  // candidate's file name is an earlier one's, a to z in any case (a list takes a name once).
  const std::vector<bool>& RepeatedNames();
  // Waits for the look at the files: whether each candidate's path names an existing file.
  const std::vector<bool>& Existing();
  // Waits for both looks and frees the text and its candidate lines, which the list no longer
  // needs once it has made its entries and dropped those of missing files: a reader may live
  // on (the start's does, for the run). Candidates is empty afterwards.
  void Release();

 private:
  void Run();

  const std::string FPath;
  TFileResult FResult;
  std::string FText;
  std::vector<TListFileCandidate> FCandidates;
  std::vector<bool> FExisting;
  std::promise<void> FReadPromise, FExistingPromise;
  std::shared_future<void> FRead, FLookedAt;
  std::shared_future<std::vector<bool>> FRepeated;  // set before FRead is
  std::jthread FThread;
};

}  // namespace glyphdeck
