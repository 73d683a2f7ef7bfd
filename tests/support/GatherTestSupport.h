// What the gather tests share: a fresh folder per test and a whole scan run to its end.
#pragma once

#include <string>
#include <vector>

#include "gather/iDroppedNames.h"
#include "ui/scan/ScanFile.h"

namespace glyphdeck::test {

// An empty folder of the test's own under the work folder.
std::string FreshFolder();

// Makes an empty file, with its folders.
void Touch(const std::string& path);

// The progress dialog that is showing, if any.
TScanFileForm* ShownScanDialog();

// Runs a scan for the font extensions to its end on the event loop and returns what it found.
std::vector<std::string> RunScan(TDroppedNames dropped);

}  // namespace glyphdeck::test
