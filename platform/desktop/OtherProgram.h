// Opening a file with a program the desktop registers for its type (GIO's GAppInfo, which
// reads the desktop files, mimeapps.list and the shared MIME database), never with this one.
#pragma once

#include <string>

#include "model/iFileIO.h"

namespace glyphdeck {

// Starts the desktop's default program for the file's content type on the file; when that
// is this program (ownDesktopId, "<id>.desktop", or a desktop file whose command is
// ownExecutable's file name), the next one registered for the type. Fails with the reason
// when the type cannot be told, no other program is registered, or the start fails.
TFileResult OpenWithOtherProgram(const std::string& path, const std::string& ownDesktopId,
                                 const std::string& ownExecutable);

}  // namespace glyphdeck
