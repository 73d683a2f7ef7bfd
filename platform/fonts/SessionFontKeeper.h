// The keeper: a small process of this program's, forked while the program has one thread,
// that holds a copy of the descriptor of every file added to the session font table. The
// session's links lead to those copies (/proc/<keeper>/fd/<N>), so they never lead into
// another process: the keeper outlives the program only to remove the links, and a process id
// cannot be taken by another process while its own process (or its zombie) exists. When the
// program ends, however it ends (a crash, SIGKILL), the keeper's end of their socket closes;
// the keeper then removes the fontconfig include file and every link in the session font
// folder, moves the folder's time and removes fontconfig's caches of what it removed, and
// ends.
#pragma once

#include <sys/types.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace glyphdeck {

class TSessionFontKeeper {
 public:
  // Forks the keeper, once per process; later calls return the keeper there is. Call it
  // while the process has one thread (the fork copies no other thread, and a lock another
  // thread held would stay held in the keeper): throws std::logic_error otherwise, and
  // std::runtime_error with the reason when the keeper cannot be started.
  static void Start();
  // The process's keeper. Throws std::logic_error when Start has not run.
  static TSessionFontKeeper& Get();

  // Has the keeper hold a copy of the open file under the number returned (-1 when no copy
  // can be made), from the next Flush on: the keeper's copies are handed over together, a
  // batch's files in a message or a few.
  int Keep(int fd);
  // The path by which other programs open the keeper's copy.
  std::string PathOf(int number) const;
  // Has the keeper close its copy, in turn with what Keep queued.
  void Drop(int number);
  // Hands the keeper what Keep and Drop queued, and returns once it holds the copies; closes
  // are not waited for (their numbers are taken again only after a later Flush that waits).
  void Flush();
  // What the keeper cleans when the program ends without Release: the session font folder
  // (an open descriptor of it, and its path for fontconfig's caches) and the include file.
  void Watch(int folderFd, const std::string& folder, const std::string& includePath);
  // Has the keeper hold the open file (a lock) until it has cleaned after the program, so
  // that no later start meets what it still removes.
  void Hold(int fd);
  // The run has taken back its fonts and removed its include: the keeper forgets what it was
  // to clean and lets go of what it holds. Returns once it has.
  void Release();

 private:
  struct TQueued {
    int Number;
    int Fd;  // a copy to hand over, or -1 to close the number
  };

  TSessionFontKeeper(pid_t pid, int socket, int firstNumber)
      : FPid(pid), FSocket(socket), FNextNumber(firstNumber) {}
  bool Send(char kind, const std::string& text, const std::vector<int>& fds);
  bool Reply();
  void SendQueued();

  const pid_t FPid;
  const int FSocket;
  std::mutex FMutex;
  std::vector<TQueued> FQueued;
  bool FUnsynced = false;      // sent since the keeper last answered
  std::vector<int> FClosing;   // sent to be closed, not known to be closed yet
  std::set<int> FFreeNumbers;  // below FNextNumber, closed in the keeper
  int FNextNumber;
};

}  // namespace glyphdeck
