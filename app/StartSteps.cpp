#include "StartSteps.h"

#include <clocale>
#include <stdexcept>

#include "model/iAppFiles.h"
#include "platform/desktop/ChildProcess.h"
#include "platform/fonts/CheckedFontFile.h"

namespace glyphdeck {
namespace {

// Removes the session fonts that an ended run left; gives why they could not be removed.
std::exception_ptr RemoveLeftovers(const TSingleInstance& instance) {
  if (instance.AlreadyRunning() || instance.Failed())
    throw std::logic_error("the session is owned by the instance that holds every lock");
  try {
    RemoveLeftoverSessionFonts();
  } catch (const std::runtime_error&) {
    return std::current_exception();
  }
  return {};
}

}  // namespace

TBeforeAnyThread::TBeforeAnyThread() {
  KeepStartingProcessState();  // before the start changes it
  ReserveKeptDescriptors();
  std::setlocale(LC_ALL, "");
}

TListFileReader TSingleThreadedStart::ReadCheckedList(const std::string& settingsFolder) const {
  return TListFileReader(CheckedListFile(settingsFolder));
}

TOwnedSession::TOwnedSession(const TSingleInstance& instance)
    : FStartError(RemoveLeftovers(instance)) {}

TApplication TOwnedSession::MakeApplication(int& argc, char** argv) const {
  return TApplication(argc, argv);
}

TSessionFontTable TOwnedSession::MakeFontTable() {
  WaitForFontConfig();
  return TSessionFontTable();
}

}  // namespace glyphdeck
