// Whether fontconfig's current configuration is another one than the one last seen (it is
// replaced when the fonts change), for the caches of what it matched.
#pragma once

#include <fontconfig/fontconfig.h>

namespace glyphdeck::render {

// Keeps a reference to the configuration seen, so that its address cannot come back for a
// later one.
class TConfigWatch {
 public:
  TConfigWatch() = default;
  ~TConfigWatch();
  TConfigWatch(const TConfigWatch&) = delete;
  TConfigWatch& operator=(const TConfigWatch&) = delete;

  bool Changed();

 private:
  FcConfig* FSeen = nullptr;
};

}  // namespace glyphdeck::render
