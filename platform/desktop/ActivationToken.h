// The tokens with which a program that starts or activates this one lends it the focus and
// learns that the start is done: Wayland's xdg-activation token and X11's startup id.
#pragma once

#include <cstddef>
#include <string>

namespace glyphdeck {

// The longest startup-notification message that its receivers are known to take (the
// protocol lets them refuse longer ones, "perhaps 4K"), its closing NUL included.
inline constexpr std::size_t kMostStartupMessageBytes = 4096;

// Before the window is brought forward: hands the token to the window system for the next
// window activation. Qt's Wayland plugin takes it from XDG_ACTIVATION_TOKEN when a window
// asks to be activated, and drops it then; other platforms have no use for it, and it is
// not left for child processes to inherit.
void UseActivationToken(const std::string& token);

// After the window was brought forward: tells the launcher that announced the start (X11
// startup notification) that it is complete, as Qt does only for a window that it maps. Does
// nothing for an empty id, an id whose message would pass kMostStartupMessageBytes (no
// launcher can have announced it), or on other platforms.
void CompleteStartup(const std::string& startupId);

// The startup-notification message that ends the sequence: "remove: ID=<id>", with spaces,
// double quotes and backslashes in the id escaped by a backslash; empty when it would pass
// kMostStartupMessageBytes.
std::string StartupRemoveMessage(const std::string& startupId);

}  // namespace glyphdeck
