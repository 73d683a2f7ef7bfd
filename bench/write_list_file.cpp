// Writes the list file of the paths read from standard input, one a line, each without a mark:
// the benchmark scripts' lists.
#include <iostream>
#include <string>

#include "model/iFileIO.h"
#include "model/iListFileFormat.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_list_file LIST_FILE <paths\n";
    return 2;
  }
  std::string text, path;
  while (std::getline(std::cin, path))
    glyphdeck::ListFileFormat::AppendLine(text, glyphdeck::NoMark, path);
  const glyphdeck::TFileResult written = glyphdeck::WriteFileAtomically(argv[1], text);
  if (!written)
    std::cerr << "write_list_file: " << argv[1] << ": " << written.Reason << '\n';
  return written ? 0 : 1;
}
