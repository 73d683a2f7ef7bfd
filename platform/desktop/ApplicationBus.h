// Files handed from a second start of the program to the instance that runs already, the
// desktop's way: the method Open of the interface org.freedesktop.Application, on the session
// bus under the desktop file's name.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glyphdeck {

// "/" and the name with "." as "/" and "-" as "_": org.example.glyph-deck gives
// /org/example/glyph_deck.
QString ApplicationObjectPath(const QString& appId);

// The running instance's side: owns appId on the session bus while it lives and answers Open.
class TApplicationBus {
 public:
  // The paths of the local file URIs of one Open, in their order (other URIs left out).
  using TOpenEvent = std::function<void(std::vector<std::string> paths)>;

  // onOpen runs from a queued call on the thread that made the object, after the caller has
  // its answer.
  TApplicationBus(const QString& appId, TOpenEvent onOpen);
  ~TApplicationBus();
  TApplicationBus(const TApplicationBus&) = delete;
  TApplicationBus& operator=(const TApplicationBus&) = delete;

  // The bus was reached and the name and its object were had.
  bool Registered() const { return FRegistered; }

 private:
  class TOpenObject;
  const QString FAppId;
  std::unique_ptr<TOpenObject> FObject;
  bool FRegistered = false;
};

// The second start's side: calls Open with the paths as file URIs (made absolute against the
// current folder) on the instance that owns appId, and waits for its answer. False when no
// instance answers within the time.
bool OpenInRunningInstance(const QString& appId, const std::vector<std::string>& paths,
                           int timeoutMs = 5000);

}  // namespace glyphdeck
