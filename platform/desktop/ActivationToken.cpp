/*
 * Passes a launcher's token on to Wayland through the environment, or ends an X11 startup sequence
 * by broadcasting a removal message. CompleteStartup builds the text with StartupRemoveMessage and
 * sends it only when that gives one and Qt runs on X11.
 */
#include "ActivationToken.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace glyphdeck {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  // A failed request gives no reply and so XCB_ATOM_NONE; the reply is the caller's to free.
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The message with its closing NUL, in client messages of 20 bytes to the root window: the
// first of type _NET_STARTUP_INFO_BEGIN, the others _NET_STARTUP_INFO.
void BroadcastStartupMessage(xcb_connection_t* connection, const std::string& message) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  // This window is never mapped; its id in each event lets receivers join the pieces of one
  // message.
  const xcb_window_t sender = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, screen->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
  // Counting the NUL, 19 characters fill one event, while 20 need a second that carries just the
  // NUL.
  const std::size_t length = message.size() + 1;
  for (std::size_t offset = 0; offset < length; offset += 20) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = sender;
    event.type = offset == 0 ? begin : more;
    std::memcpy(event.data.data8, message.c_str() + offset,
                std::min<std::size_t>(20, length - offset));
    xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_destroy_window(connection, sender);
  // xcb buffers requests, so without the flush the message could stay unsent.
  xcb_flush(connection);
}

}  // namespace

void UseActivationToken(const std::string& token) {
  if (!token.empty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
}

void CompleteStartup(const std::string& startupId) {
  const std::string message = StartupRemoveMessage(startupId);
  if (message.empty())
    return;
  // The interface is null on other platforms; qGuiApp must exist by now.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    BroadcastStartupMessage(x11->connection(), message);
}

std::string StartupRemoveMessage(const std::string& startupId) {
  if (startupId.empty())
    return {};
  std::string message = "remove: ID=";
  for (const char c : startupId) {
    if (c == ' ' || c == '"' || c == '\\')
      message += '\\';
    message += c;
    // The prefix takes 11 bytes, so an id without escapes passes with up to 4084 bytes.
    if (message.size() >= kMostStartupMessageBytes)  // no room left for the NUL
      return {};
  }
  return message;
}

}  // namespace glyphdeck
