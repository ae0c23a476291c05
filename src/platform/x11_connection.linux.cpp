/*
 * Opens an X display through XCB, picks the default screen and looks up atoms by name.
 */
#include "platform/x11_connection.hpp"

namespace zl::platform::x11 {

std::optional<DisplayConnection> connect_display() {
  int screen_number = 0;
  Connection connection(xcb_connect(nullptr, &screen_number));
  if (!connection || xcb_connection_has_error(connection.get()) != 0) return std::nullopt;
  auto iterator = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screen_number && iterator.rem > 0; ++i) xcb_screen_next(&iterator);
  if (iterator.rem == 0) return std::nullopt;
  DisplayConnection display;
  // The screen lies in memory that the connection owns, so it may be used only while the
  // connection lives.
  display.screen = iterator.data;
  display.connection = std::move(connection);
  return display;
}

xcb_atom_t existing_atom(xcb_connection_t* connection, std::string_view name) {
  // The 1 asks the server for an existing atom only; a failed request gives no reply and also
  // answers XCB_ATOM_NONE.
  const auto cookie =
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data());
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace zl::platform::x11
