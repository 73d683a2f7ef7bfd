/*
 * Keeps the process's descriptor limit and signal mask from before the start changes them, and
 * puts them back in children. KeepStartingProcessState fills the globals;
 * RestoreStartingProcessState reads them between fork and exec. StartDetachedProgram forks twice,
 * so that the program is no child of this process, and learns through a pipe whether exec worked.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace glyphdeck {
namespace {

// Written once before the first thread, read by children.
bool gKept = false;
rlimit gDescriptors{};
sigset_t gMask{};

}  // namespace

void KeepStartingProcessState() {
  // Set only when both calls succeeded, so a child never gets a half-kept state.
  gKept = ::getrlimit(RLIMIT_NOFILE, &gDescriptors) == 0 &&
          ::pthread_sigmask(SIG_SETMASK, nullptr, &gMask) == 0;
}

void RestoreStartingProcessState() noexcept {
  if (!gKept)
    return;
  rlimit now{};
  if (::getrlimit(RLIMIT_NOFILE, &now) == 0) {
    // setrlimit refuses a soft limit above the hard one: a kept 1024 comes back as 1024 under a
    // hard limit of 4096, but as 512 under one of 512.
    now.rlim_cur = gDescriptors.rlim_cur <= now.rlim_max ? gDescriptors.rlim_cur : now.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &now);
  }
  ::sigprocmask(SIG_SETMASK, &gMask, nullptr);
}

bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& arguments) {
  // Built before the fork: allocating in the child could hang on a heap lock that another thread
  // held at that moment. The pointers borrow from arguments.
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The grandchild writes why its exec failed; a start that worked closes it unwritten.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0)
    return false;
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::setsid();
    const pid_t program = ::fork();
    if (program == 0) {
      RestoreStartingProcessState();
      ::execve(path.c_str(), argv.data(), environ);
      const int failure = errno;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &failure, sizeof failure);
      ::_exit(127);
    }
    ::_exit(program < 0 ? 1 : 0);
  }
  ::close(report[1]);
  // The parent's write end must be closed by now, or the read below would never see the end of the
  // pipe.
  int status = 0;
  bool started = middle > 0;
  if (started) {
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    // Three things must hold: the middle process ended normally, its own fork worked (status 0),
    // and the pipe closed empty. A failed exec leaves an errno in the pipe, so got is 4 and not 0.
    started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
  }
  ::close(report[0]);
  return started;
}

}  // namespace glyphdeck
