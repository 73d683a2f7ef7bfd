// Stands in for a second start of the program with file arguments: hands them to the instance
// that owns the name given first, and ends with 0 when that instance answered.
#include <QCoreApplication>
#include <string>
#include <vector>

#include "platform/desktop/ApplicationBus.h"

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  const auto activation =
      glyphdeck::ThisStartsActivation(std::vector<std::string>(argv + 2, argv + argc));
  QCoreApplication app(argc, argv);
  return glyphdeck::ActivateRunningInstance(QString::fromLatin1(argv[1]), activation) ? 0 : 1;
}
