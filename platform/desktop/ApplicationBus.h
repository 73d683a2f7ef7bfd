// The desktop's way of reaching the running instance: the interface
// org.freedesktop.Application (Activate, Open, ActivateAction) on the session bus under the
// desktop file's name. Later starts and the desktop's launchers (DBusActivatable) use it.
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

// What one Activate or Open asks of the running instance.
struct TActivation {
  // The paths of Open's local file URIs, in their order (other URIs left out); none for
  // Activate.
  std::vector<std::string> Paths;
  // The platform data's "activation-token": lets the window take the focus from the
  // program that started this (Wayland's xdg-activation).
  std::string ActivationToken;
  // The platform data's "desktop-startup-id": the start that the launcher announced (X11
  // startup notification).
  std::string StartupId;
};

// The running instance's side: owns appId on the session bus while it lives and answers
// Activate and Open. The program has no actions, so ActivateAction is answered with an error.
class TApplicationBus {
 public:
  using TActivateEvent = std::function<void(TActivation activation)>;

  // onActivate runs from a queued call on the thread that made the object, after the caller
  // has its answer.
  TApplicationBus(const QString& appId, TActivateEvent onActivate);
  ~TApplicationBus();
  TApplicationBus(const TApplicationBus&) = delete;
  TApplicationBus& operator=(const TApplicationBus&) = delete;

  // The bus was reached and the name and its object were had.
  bool Registered() const { return FRegistered; }

 private:
  class TApplicationObject;
  const QString FAppId;
  std::unique_ptr<TApplicationObject> FObject;
  bool FRegistered = false;
};

// The second start's side: this start's paths, with its XDG_ACTIVATION_TOKEN and
// DESKTOP_STARTUP_ID. Call before the application is made: Qt's platform plugins take these
// variables out of the environment.
TActivation ThisStartsActivation(std::vector<std::string> paths);

// Calls Open with the paths as file URIs (made absolute against the current folder), or
// Activate when there are none, on the instance that owns appId, with the tokens as the
// platform data's "activation-token" and "desktop-startup-id", and waits for its answer.
// False when no instance answers within the time.
bool ActivateRunningInstance(const QString& appId, const TActivation& activation,
                             int timeoutMs = 5000);

}  // namespace glyphdeck
