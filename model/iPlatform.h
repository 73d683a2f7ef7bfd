// What the model needs of the desktop: the session's font table and the shell.
// The platform layer implements these; tests use fakes.
#pragma once

#include <string>
#include <vector>

#include "iFileIO.h"

namespace glyphdeck {

// What adding a font file brought.
struct TAddedFonts {
  // The number of fonts (faces) added; 0 when the file is not a usable font.
  int Faces = 0;
  // The file's families that the session had no font of before (compared without regard to
  // case), sorted without regard to case.
  std::vector<std::string> NewFamilies;
};

class IFontTable {
 public:
  virtual ~IFontTable() = default;
  // Makes the fonts of the file usable for this logon session, this program's drawing
  // included, at once.
  virtual TAddedFonts AddFontResource(const std::string& path) = 0;
  // Takes back one AddFontResource of the file.
  virtual void RemoveFontResource(const std::string& path) = 0;
  // Tells the session's programs, this one included, that the fonts changed; returns
  // once this program's font list is up to date.
  virtual void BroadcastFontChange() = 0;
  // The installed font families, each once, sorted without regard to case: those of the
  // system and those of the files added and not yet removed.
  virtual std::vector<std::string> ScreenFonts() = 0;
  // Bound a run of additions and removals (TFontTableBatch): the table may do once at its end
  // what each change would do for itself, while what is drawn in between stays right. Runs
  // may nest; the outermost one counts.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// A run of additions and removals of the table for as long as this lives.
class TFontTableBatch {
 public:
  explicit TFontTableBatch(IFontTable& fonts) : FFonts(fonts) { FFonts.BeginBatch(); }
  ~TFontTableBatch() { FFonts.EndBatch(); }
  TFontTableBatch(const TFontTableBatch&) = delete;
  TFontTableBatch& operator=(const TFontTableBatch&) = delete;

 private:
  IFontTable& FFonts;
};

class IShell {
 public:
  virtual ~IShell() = default;
  // Starts the desktop's default action on the path; failures of the action are not reported.
  virtual void ShellOpen(const std::string& path) = 0;
  // Opens the file with the desktop's program for its type, never with this program: when
  // this is the default, with the next one registered. Fails with the reason when there is
  // no such program or it cannot be started.
  virtual TFileResult OpenWithOtherProgram(const std::string& path) = 0;
  // Shows the file's property sheet; throws std::system_error with the reason on failure.
  virtual void ShellProperties(const std::string& path) = 0;
  // Opens the folder that holds the file, with the file selected where the file manager can.
  virtual void ShowInFolder(const std::string& path) = 0;
};

}  // namespace glyphdeck
