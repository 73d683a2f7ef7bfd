#include "TerminationSignals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QObject>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace glyphdeck {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> gTaken{false};

[[noreturn]] void Fail(const char* call) {
  throw std::runtime_error(std::string(call) + ": " + std::strerror(errno));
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

class TTerminationSignals::TCloseReceiver : public QObject {
 public:
  TCloseReceiver(TTerminationSignals& owner, std::function<void(int)> close)
      : FOwner(owner), FClose(std::move(close)) {}
  // Once no signal can post to it; QObject's own destructor drops what was posted.
  ~TCloseReceiver() override {
    const std::lock_guard lock(FOwner.FLock);
    FOwner.FReceiver = nullptr;
  }
  TCloseReceiver(const TCloseReceiver&) = delete;
  TCloseReceiver& operator=(const TCloseReceiver&) = delete;

  void Close(int signal) const { FClose(signal); }

 private:
  TTerminationSignals& FOwner;
  const std::function<void(int)> FClose;
};

TTerminationSignals::TTerminationSignals() {
  if (gTaken.exchange(true))
    throw std::logic_error("termination signals are taken already");
  ::sigemptyset(&FTaken);
  for (const int signal : kSignals) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    // One that the starter ignores (nohup, a background job) stays ignored.
    if (current.sa_handler != SIG_IGN)
      ::sigaddset(&FTaken, signal);
  }
  ::pthread_sigmask(SIG_BLOCK, &FTaken, &FFormerMask);
  FSignalFd = ::signalfd(-1, &FTaken, SFD_CLOEXEC | SFD_NONBLOCK);
  if (FSignalFd < 0)
    Fail("signalfd");
  FStopFd = ::eventfd(0, EFD_CLOEXEC);
  if (FStopFd < 0)
    Fail("eventfd");
  FWatchdog = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

TTerminationSignals::~TTerminationSignals() {
  FWatchdog.request_stop();
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(FStopFd, &one, sizeof one);
  FWatchdog.join();
  // What came since is the ended run's: dropped rather than acted on by default.
  const timespec noWait{};
  while (::sigtimedwait(&FTaken, nullptr, &noWait) > 0) {
  }
  ::pthread_sigmask(SIG_SETMASK, &FFormerMask, nullptr);
  ::close(FSignalFd);
  ::close(FStopFd);
  gTaken = false;
}

void TTerminationSignals::SetCleanUp(std::function<void()> cleanUp) {
  const std::lock_guard lock(FLock);
  FCleanUp = std::move(cleanUp);
}

std::unique_ptr<QObject> TTerminationSignals::CloseOnSignal(std::function<void(int)> close) {
  auto receiver = std::make_unique<TCloseReceiver>(*this, std::move(close));
  const std::lock_guard lock(FLock);
  FReceiver = receiver.get();
  if (FFirstSignal != 0)
    PostClose();
  return receiver;
}

void TTerminationSignals::Take(int signal) {
  if (FFirstSignal != 0)
    return;
  FFirstSignal = signal;
  FDeadline = std::chrono::steady_clock::now() + kCloseTime;
  // Nothing to close and nothing to clean up: as the default action.
  if (FReceiver == nullptr && !FCleanUp)
    EndBy(signal);
  PostClose();
}

void TTerminationSignals::PostClose() {
  if (FReceiver == nullptr || FClosePosted)
    return;
  FClosePosted = true;
  QMetaObject::invokeMethod(
      FReceiver, [receiver = FReceiver, signal = FFirstSignal] { receiver->Close(signal); },
      Qt::QueuedConnection);
}

void TTerminationSignals::Watch(std::stop_token stop) {
  std::function<void()> cleanUp;
  int signal = 0;
  while (!stop.stop_requested()) {
    int timeout = -1;
    {
      const std::lock_guard lock(FLock);
      if (FFirstSignal != 0) {
        const auto left = FDeadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
          cleanUp = FCleanUp;
          signal = FFirstSignal;
          break;
        }
        timeout = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
      }
    }
    pollfd ready[] = {{FSignalFd, POLLIN, 0}, {FStopFd, POLLIN, 0}};
    if (::poll(ready, 2, timeout) < 0)
      continue;  // EINTR
    signalfd_siginfo info{};
    while (::read(FSignalFd, &info, sizeof info) == sizeof info) {
      const std::lock_guard lock(FLock);
      Take(static_cast<int>(info.ssi_signo));
    }
  }
  if (signal == 0)
    return;
  // Nor may the clean-up hold the end up for long: SIGALRM's default action ends the program.
  ::alarm(static_cast<unsigned>(kCloseTime.count()));
  try {
    if (cleanUp)
      cleanUp();
  } catch (...) {
    // The signal ends the program all the same.
  }
  EndBy(signal);
}

}  // namespace glyphdeck
