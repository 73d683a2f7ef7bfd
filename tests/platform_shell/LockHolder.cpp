// Takes the single-instance lock in a process of its own and prints what came of it:
// "holding" (then keeps the lock until it is killed or its input ends), "already running" or
// "failed".
#include <cstdio>

#include "SingleInstance.h"

int main() {
  const glyphdeck::TSingleInstance instance;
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
