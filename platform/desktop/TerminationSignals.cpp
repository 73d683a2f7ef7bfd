#include "TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace glyphdeck {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler writes the signal's number, the event loop reads it.
int gPipe[2] = {-1, -1};
struct sigaction gFormer[std::size(kSignals)];

void OnSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &number, 1);
  errno = saved;
}

}  // namespace

TTerminationSignals::TTerminationSignals(std::function<void(int)> onSignal) {
  if (gPipe[0] >= 0)
    throw std::logic_error("termination signals are taken already");
  if (::pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  ::sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], nullptr, &gFormer[i]);
    // One that the starter ignores (nohup, a background job) stays ignored.
    if (gFormer[i].sa_handler != SIG_IGN)
      ::sigaction(kSignals[i], &action, nullptr);
  }

  FNotifier = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
    unsigned char number = 0;
    while (::read(gPipe[0], &number, 1) == 1)
      onSignal(number);
  });
}

TTerminationSignals::~TTerminationSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    ::sigaction(kSignals[i], &gFormer[i], nullptr);
  FNotifier.reset();
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

}  // namespace glyphdeck
