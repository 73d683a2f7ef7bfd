#include "TerminationSignals.h"

#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace glyphdeck {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler writes the signal's number, the event loop reads it. The
// handler also counts the signal and wakes the watchdog through a semaphore, whose sem_post
// is safe in a signal handler.
int gPipe[2] = {-1, -1};
struct sigaction gFormer[std::size(kSignals)];
sem_t gRaised;
std::atomic<unsigned> gRaisedCount{0};
std::atomic<int> gLastSignal{0};
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void OnSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &number, 1);
  gLastSignal.store(signal);
  gRaisedCount.fetch_add(1);
  ::sem_post(&gRaised);
  errno = saved;
}

// Ends the program as the signal would have without a handler.
[[noreturn]] void EndBy(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  sigset_t only;
  ::sigemptyset(&only);
  ::sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // were the default action not to end it
}

}  // namespace

TTerminationSignals::TTerminationSignals(std::function<void(int)> onSignal,
                                         std::function<void()> onUnanswered) {
  if (gPipe[0] >= 0)
    throw std::logic_error("termination signals are taken already");
  if (::pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
  }
  ::sem_init(&gRaised, 0, 0);
  gRaisedCount = 0;
  FWatchdog = std::jthread([this, onUnanswered = std::move(onUnanswered)](std::stop_token stop) {
    Watch(stop, onUnanswered);
  });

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
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated,
                   [this, onSignal = std::move(onSignal)] {
                     unsigned char number = 0;
                     while (::read(gPipe[0], &number, 1) == 1) {
                       {
                         const std::lock_guard lock(FMutex);
                         FAnsweredCount = gRaisedCount.load();
                       }
                       FAnswered.notify_all();
                       onSignal(number);
                     }
                   });
}

TTerminationSignals::~TTerminationSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    ::sigaction(kSignals[i], &gFormer[i], nullptr);
  FWatchdog.request_stop();
  ::sem_post(&gRaised);
  FWatchdog.join();
  ::sem_destroy(&gRaised);
  FNotifier.reset();
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

void TTerminationSignals::Watch(std::stop_token stop, const std::function<void()>& onUnanswered) {
  while (!stop.stop_requested()) {
    if (::sem_wait(&gRaised) != 0)
      continue;  // EINTR
    const unsigned raised = gRaisedCount.load();
    std::unique_lock lock(FMutex);
    // A signal counts as answered once the event loop has read it: a close that then takes
    // its time (a box that waits for the user) is the window's own; a further signal arms the
    // watchdog again.
    const bool answered = FAnswered.wait_for(lock, stop, kAnswerTime,
                                             [this, raised] { return FAnsweredCount >= raised; });
    if (answered || stop.stop_requested())
      continue;
    lock.unlock();
    // Nor may the clean-up hold the end up for long: SIGALRM's default action ends the program.
    ::alarm(static_cast<unsigned>(kAnswerTime.count()));
    try {
      onUnanswered();
    } catch (...) {
      // The signal ends the program all the same.
    }
    EndBy(gLastSignal.load());
  }
}

}  // namespace glyphdeck
