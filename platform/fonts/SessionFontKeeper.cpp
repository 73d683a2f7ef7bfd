#include "SessionFontKeeper.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SessionFontCache.h"
#include "SessionFontLinks.h"

namespace glyphdeck {
namespace {

// The keeper's copies take numbers from here up, above its own few descriptors.
constexpr int kFirstKeptNumber = 64;

// What the program asks of the keeper: a kind, a number and a text, with at most one
// descriptor beside them.
enum TKind : char {
  kKeep = 'K',     // hold the descriptor; answers its number
  kDrop = 'D',     // close the number
  kWatch = 'W',    // the session font folder (the descriptor) and its path, then the include
  kHold = 'H',     // hold the descriptor until the end
  kRelease = 'R',  // forget what to clean, close what is held; answers 0
};

constexpr std::size_t kHeader = 1 + sizeof(int);
constexpr std::size_t kLongestMessage = kHeader + 2 * PATH_MAX;

std::unique_ptr<TSessionFontKeeper>& TheKeeper() {
  static std::unique_ptr<TSessionFontKeeper> keeper;
  return keeper;
}

int ThreadCount() {
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr)
    return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(tasks))
    count += entry->d_name[0] != '.';
  ::closedir(tasks);
  return count;
}

// Reads one message; false at the end of the stream or on an error. `fd` is the descriptor
// that came with it, or -1.
bool Receive(int socket, std::array<char, kLongestMessage>& buffer, std::size_t& size, int& fd) {
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
  iovec part{buffer.data(), buffer.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got;
  do {
    got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  if (got <= 0)
    return false;
  fd = -1;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
      std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
  }
  size = static_cast<std::size_t>(got);
  return true;
}

void Answer(int socket, int number) {
  ::send(socket, &number, sizeof number, MSG_NOSIGNAL);
}

// What the keeper is to clean.
struct TWatched {
  int FolderFd = -1;
  std::string Folder, Include;
  std::vector<int> Held;

  void Forget() {
    if (FolderFd >= 0)
      ::close(FolderFd);
    FolderFd = -1;
    Folder.clear();
    Include.clear();
    for (const int fd : Held)
      ::close(fd);
    Held.clear();
  }
};

void CleanAfterTheProgram(const TWatched& watched) {
  if (!watched.Include.empty())
    ::unlink(watched.Include.c_str());
  if (watched.FolderFd < 0)
    return;
  const std::vector<std::string> removed = RemoveEveryLink(watched.FolderFd);
  if (removed.empty())
    return;
  MarkFolderChanged(watched.FolderFd);
  RemoveFontCaches(watched.Folder, removed);
}

[[noreturn]] void RunKeeper(int socket) {
  ::setsid();  // out of the terminal's reach: Ctrl+C and a hang-up are the program's to take
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
    ::signal(signal, SIG_IGN);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // Nothing of the program's but the socket, so that no pipe of the program's caller stays
  // open in the keeper.
  const int own = ::fcntl(socket, F_DUPFD_CLOEXEC, 10);
  if (own < 0)
    ::_exit(1);
  ::close_range(3, static_cast<unsigned>(own) - 1, 0);
  ::close_range(static_cast<unsigned>(own) + 1, ~0U, 0);
  if (const int null = ::open("/dev/null", O_RDWR); null >= 0) {
    for (const int standard : {0, 1, 2})
      ::dup2(null, standard);
    if (null > 2)
      ::close(null);
  }

  TWatched watched;
  std::array<char, kLongestMessage> buffer{};
  std::size_t size = 0;
  int fd = -1;
  while (Receive(own, buffer, size, fd)) {
    if (size < kHeader) {
      if (fd >= 0)
        ::close(fd);
      continue;
    }
    int number = 0;
    std::memcpy(&number, buffer.data() + 1, sizeof number);
    const std::string text(buffer.data() + kHeader, size - kHeader);
    switch (buffer[0]) {
      case kKeep: {
        const int kept = fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, kFirstKeptNumber);
        if (fd >= 0)
          ::close(fd);
        Answer(own, kept);
        break;
      }
      case kDrop:
        if (number >= kFirstKeptNumber)
          ::close(number);
        break;
      case kWatch:
        if (watched.FolderFd >= 0)
          ::close(watched.FolderFd);
        watched.FolderFd = fd;
        watched.Folder = text.substr(0, text.find('\0'));
        watched.Include = text.find('\0') == std::string::npos ? "" : text.substr(text.find('\0') + 1);
        break;
      case kHold:
        if (fd >= 0)
          watched.Held.push_back(fd);
        break;
      case kRelease:
        watched.Forget();
        Answer(own, 0);
        break;
      default:
        if (fd >= 0)
          ::close(fd);
    }
  }
  CleanAfterTheProgram(watched);
  ::_exit(0);
}

}  // namespace

void TSessionFontKeeper::Start() {
  if (TheKeeper())
    return;
  if (ThreadCount() != 1)
    throw std::logic_error("the session font keeper is started while the process has one thread");
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error(std::string("Cannot start the session font keeper: ") +
                             std::strerror(errno));
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    ::close(ends[0]);
    ::close(ends[1]);
    throw std::runtime_error(std::string("Cannot start the session font keeper: ") +
                             std::strerror(error));
  }
  if (pid == 0) {
    ::close(ends[0]);
    RunKeeper(ends[1]);
  }
  ::close(ends[1]);
  TheKeeper().reset(new TSessionFontKeeper(pid, ends[0]));
}

TSessionFontKeeper& TSessionFontKeeper::Get() {
  if (!TheKeeper())
    throw std::logic_error("the session font keeper has not been started");
  return *TheKeeper();
}

bool TSessionFontKeeper::Send(char kind, int number, const std::string& text, int fd) {
  std::string bytes(kHeader, kind);
  std::memcpy(bytes.data() + 1, &number, sizeof number);
  bytes += text;
  iovec part{bytes.data(), bytes.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  if (fd >= 0) {
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
  }
  ssize_t sent;
  do {
    sent = ::sendmsg(FSocket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(bytes.size());
}

bool TSessionFontKeeper::Reply(int& number) {
  ssize_t got;
  do {
    got = ::recv(FSocket, &number, sizeof number, 0);
  } while (got < 0 && errno == EINTR);
  return got == sizeof number;
}

int TSessionFontKeeper::Keep(int fd) {
  const std::lock_guard lock(FMutex);
  int number = -1;
  if (!Send(kKeep, 0, {}, fd) || !Reply(number))
    return -1;
  return number;
}

std::string TSessionFontKeeper::PathOf(int number) const {
  return "/proc/" + std::to_string(FPid) + "/fd/" + std::to_string(number);
}

void TSessionFontKeeper::Drop(int number) {
  const std::lock_guard lock(FMutex);
  Send(kDrop, number, {}, -1);
}

void TSessionFontKeeper::Watch(int folderFd, const std::string& folder,
                               const std::string& includePath) {
  const std::lock_guard lock(FMutex);
  Send(kWatch, 0, folder + '\0' + includePath, folderFd);
}

void TSessionFontKeeper::Hold(int fd) {
  const std::lock_guard lock(FMutex);
  Send(kHold, 0, {}, fd);
}

void TSessionFontKeeper::Release() {
  const std::lock_guard lock(FMutex);
  int answer = 0;
  if (Send(kRelease, 0, {}, -1))
    Reply(answer);
}

}  // namespace glyphdeck
