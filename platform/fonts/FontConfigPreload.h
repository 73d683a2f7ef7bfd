// fontconfig's configuration and font list loaded on a thread of its own, so that the
// application is made meanwhile: reading the configuration files and the caches is the
// largest part of the start's first text.
#pragma once

#include <thread>

namespace glyphdeck {

class TFontConfigPreload {
 public:
  // Starts the loading. Start it once fontconfig may read the font list, that is once a
  // killed run's include file and session fonts are gone (TSessionFontTable.h).
  TFontConfigPreload();

  // Returns once the loading has ended. Call it before anything else asks fontconfig or Qt
  // for a font: a second loader would load everything once more.
  void Wait();

 private:
  std::jthread FThread;
};

}  // namespace glyphdeck
