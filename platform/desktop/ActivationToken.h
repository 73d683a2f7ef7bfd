// The token with which a program that starts or activates this one lends it the focus.
#pragma once

#include <string>

namespace glyphdeck {

// Hands the token to the window system for the next window activation. Qt's Wayland plugin
// takes it from XDG_ACTIVATION_TOKEN when a window asks to be activated, and drops it then;
// other platforms have no use for it, and it is not left for child processes to inherit.
void UseActivationToken(const std::string& token);

}  // namespace glyphdeck
