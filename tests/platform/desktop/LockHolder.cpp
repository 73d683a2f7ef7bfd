// Takes the single-instance locks in a process of its own, as the program would, and prints
// what came of it: "holding" (then keeps the locks until it is killed or its input ends),
// "already running" or "failed".
#include <cstdio>

#include "model/iFiles.h"
#include "platform/desktop/AppFolders.h"
#include "platform/desktop/ExePath.h"
#include "platform/desktop/SingleInstance.h"

int main() {
  glyphdeck::SetAppExePath(glyphdeck::ExecutablePath());
  const glyphdeck::TSingleInstance instance(glyphdeck::SettingsFolder());
  std::puts(instance.AlreadyRunning() ? "already running"
            : instance.Failed()       ? "failed"
                                      : "holding");
  std::fflush(stdout);
  if (instance.AlreadyRunning() || instance.Failed())
    return 0;
  while (std::getchar() != EOF) {
  }
  return 0;
}
