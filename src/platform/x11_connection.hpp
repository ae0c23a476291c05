#pragma once
// Small RAII helpers over XCB, shared by the X11 seams (platform-internal).

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace zl::platform::x11 {

struct ConnectionClose {
  void operator()(xcb_connection_t* connection) const noexcept { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionClose>;

struct FreeReply {
  void operator()(void* reply) const noexcept { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// A connection to $DISPLAY with its default screen, or none when no display
// can be reached.
struct DisplayConnection {
  Connection connection;
  xcb_screen_t* screen = nullptr;
};
std::optional<DisplayConnection> connect_display();

// The atom of a name, XCB_ATOM_NONE when it does not exist (never creates it).
xcb_atom_t existing_atom(xcb_connection_t* connection, std::string_view name);

}  // namespace zl::platform::x11
