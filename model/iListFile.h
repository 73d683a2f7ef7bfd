// Reading a list file: the lines a load appends, found without touching a list, so that the
// reading can run anywhere (on another thread too) and the list takes the result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "iFileIO.h"
#include "iFont.h"

namespace glyphdeck {

struct TListFileLine {
  std::string Path;
  TMark Mark;  // clamped to -1..7
};

struct TListFileContents {
  TFileResult Result;  // a missing file is Ok and empty
  // In file order: the lines that hold a TAB and a path with a font extension, storable in a
  // line, that names an existing file. Repeated file names are left to the list to drop.
  std::vector<TListFileLine> Lines;
};

// False for a path that a list line cannot hold (a CR, LF or NUL in it).
bool StorableInListFile(std::string_view path);

TListFileContents ReadListFile(const std::string& path);

}  // namespace glyphdeck
