#include "SessionFontKeeper.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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

// The keeper's copies have numbers from here up, above its own few descriptors and above those
// that a message's descriptors take on their way in.
constexpr int kFirstKeptNumber = 1024;
// At most this many descriptors go in one message (the kernel takes up to 253).
constexpr std::size_t kMostFdsPerMessage = 200;

// What the program asks of the keeper: a kind and a text, with descriptors beside them.
enum TKind : char {
  kKeep = 'K',     // the text's numbers for the descriptors, in turn
  kDrop = 'D',     // close the text's numbers
  kSync = 'S',     // answer once all before is done
  kWatch = 'W',    // the session font folder (the descriptor) and its path, then the include
  kHold = 'H',     // hold the descriptor until the end
  kRelease = 'R',  // forget what to clean, close what is held; answers
};

constexpr std::size_t kLongestMessage = 1 + 2 * PATH_MAX + kMostFdsPerMessage * sizeof(int);

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers(text.size() / sizeof(int));
  std::memcpy(numbers.data(), text.data(), numbers.size() * sizeof(int));
  return numbers;
}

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

// Reads one message with the descriptors that came with it; false at the end of the stream or
// on an error.
bool Receive(int socket, std::array<char, kLongestMessage>& buffer, std::size_t& size,
             std::vector<int>& fds) {
  alignas(cmsghdr) char control[CMSG_SPACE(kMostFdsPerMessage * sizeof(int))];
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
  fds.clear();
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
      continue;
    const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    const std::size_t at = fds.size();
    fds.resize(at + count);
    std::memcpy(fds.data() + at, CMSG_DATA(header), count * sizeof(int));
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
  std::vector<int> fds;
  while (Receive(own, buffer, size, fds)) {
    const std::string text(buffer.data() + 1, size == 0 ? 0 : size - 1);
    const char kind = size == 0 ? '\0' : buffer[0];
    std::size_t used = 0;  // of fds
    switch (kind) {
      case kKeep:
        for (const int number : Numbers(text)) {
          if (used < fds.size() && number >= kFirstKeptNumber)
            ::dup2(fds[used], number);
          ++used;
        }
        break;
      case kDrop:
        for (const int number : Numbers(text)) {
          if (number >= kFirstKeptNumber)
            ::close(number);
        }
        break;
      case kSync:
        Answer(own, 0);
        break;
      case kWatch:
        if (!fds.empty()) {
          if (watched.FolderFd >= 0)
            ::close(watched.FolderFd);
          watched.FolderFd = fds[0];
          used = 1;
          watched.Folder = text.substr(0, text.find('\0'));
          watched.Include =
              text.find('\0') == std::string::npos ? "" : text.substr(text.find('\0') + 1);
        }
        break;
      case kHold:
        watched.Held.insert(watched.Held.end(), fds.begin(), fds.end());
        used = fds.size();
        break;
      case kRelease:
        watched.Forget();
        Answer(own, 0);
        break;
      default:
        break;
    }
    for (std::size_t i = kind == kKeep ? 0 : used; i < fds.size(); ++i)
      ::close(fds[i]);
  }
  CleanAfterTheProgram(watched);
  ::_exit(0);
}

}  // namespace

void TSessionFontKeeper::Start() {
  if (TheKeeper())
    return;
  if (ThreadCount() != 1)
    throw std::logic_error("the session font keeper must start while the process has one thread");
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
  TheKeeper().reset(new TSessionFontKeeper(pid, ends[0], kFirstKeptNumber));
}

TSessionFontKeeper& TSessionFontKeeper::Get() {
  if (!TheKeeper())
    throw std::logic_error("the session font keeper has not been started");
  return *TheKeeper();
}

bool TSessionFontKeeper::Send(char kind, const std::string& text, const std::vector<int>& fds) {
  std::string bytes(1, kind);
  bytes += text;
  iovec part{bytes.data(), bytes.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  std::vector<char> control(CMSG_SPACE(fds.size() * sizeof(int)));
  if (!fds.empty()) {
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(fds.size() * sizeof(int));
    std::memcpy(CMSG_DATA(header), fds.data(), fds.size() * sizeof(int));
  }
  ssize_t sent;
  do {
    sent = ::sendmsg(FSocket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(bytes.size());
}

bool TSessionFontKeeper::Reply() {
  int answer = 0;
  ssize_t got;
  do {
    got = ::recv(FSocket, &answer, sizeof answer, 0);
  } while (got < 0 && errno == EINTR);
  return got == sizeof answer;
}

int TSessionFontKeeper::Keep(int fd) {
  const std::lock_guard lock(FMutex);
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0)
    return -1;
  int number = FNextNumber;
  if (FFreeNumbers.empty()) {
    ++FNextNumber;
  } else {
    number = *FFreeNumbers.begin();
    FFreeNumbers.erase(FFreeNumbers.begin());
  }
  FQueued.push_back({number, copy});
  if (FQueued.size() >= kMostFdsPerMessage)
    SendQueued();
  return number;
}

std::string TSessionFontKeeper::PathOf(int number) const {
  return "/proc/" + std::to_string(FPid) + "/fd/" + std::to_string(number);
}

void TSessionFontKeeper::Drop(int number) {
  const std::lock_guard lock(FMutex);
  FQueued.push_back({number, -1});
  if (FQueued.size() >= kMostFdsPerMessage)
    SendQueued();
}

// Runs of copies and of closes, each in as few messages as the bound allows, in their order.
void TSessionFontKeeper::SendQueued() {
  for (std::size_t start = 0; start < FQueued.size();) {
    const bool keep = FQueued[start].Fd >= 0;
    std::string numbers;
    std::vector<int> fds;
    std::size_t end = start;
    for (;
         end < FQueued.size() && (FQueued[end].Fd >= 0) == keep && end - start < kMostFdsPerMessage;
         ++end) {
      numbers.append(reinterpret_cast<const char*>(&FQueued[end].Number), sizeof(int));
      if (keep)
        fds.push_back(FQueued[end].Fd);
    }
    Send(keep ? kKeep : kDrop, numbers, fds);
    for (const int fd : fds)
      ::close(fd);
    start = end;
  }
  for (const TQueued& queued : FQueued) {
    if (queued.Fd < 0)
      FClosing.push_back(queued.Number);
  }
  // Only copies are waited for: a link made to one must lead to its file once the batch ends.
  // A close's number comes back at the next wait.
  FUnsynced = FUnsynced || std::any_of(FQueued.begin(), FQueued.end(),
                                       [](const TQueued& queued) { return queued.Fd >= 0; });
  FQueued.clear();
}

void TSessionFontKeeper::Flush() {
  const std::lock_guard lock(FMutex);
  SendQueued();
  if (!FUnsynced)
    return;
  FUnsynced = false;
  if (Send(kSync, {}, {}) && Reply()) {
    // A number comes back once the keeper has closed it: a link made before would lead to
    // the file it held.
    FFreeNumbers.insert(FClosing.begin(), FClosing.end());
    FClosing.clear();
  }
}

void TSessionFontKeeper::Watch(int folderFd, const std::string& folder,
                               const std::string& includePath) {
  const std::lock_guard lock(FMutex);
  Send(kWatch, folder + '\0' + includePath, {folderFd});
}

void TSessionFontKeeper::Hold(int fd) {
  const std::lock_guard lock(FMutex);
  Send(kHold, {}, {fd});
}

void TSessionFontKeeper::Release() {
  const std::lock_guard lock(FMutex);
  SendQueued();
  if (Send(kRelease, {}, {}))
    Reply();
}

}  // namespace glyphdeck
