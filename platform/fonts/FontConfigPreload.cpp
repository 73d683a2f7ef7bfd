#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

namespace glyphdeck {

// What fails here fails again, and is handled, where Qt loads fontconfig itself.
TFontConfigPreload::TFontConfigPreload() : FThread([] { FcInit(); }) {}

void TFontConfigPreload::Wait() {
  if (FThread.joinable())
    FThread.join();
}

}  // namespace glyphdeck
