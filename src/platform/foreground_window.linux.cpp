#include "platform/foreground_window.hpp"

#include <glib.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/x11_connection.hpp"

namespace zl::platform {
namespace {

// The first 32-bit value of a property, none when it is absent or malformed.
std::optional<std::uint32_t> cardinal_property(xcb_connection_t* connection, xcb_window_t window,
                                               xcb_atom_t property, xcb_atom_t type) {
  const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 1);
  x11::Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
  if (!reply || reply->type != type || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) < 4) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
  return value;
}

// The process that marked the window as its own, none when it did not.
std::optional<std::uint32_t> process_of(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t wm_pid) {
  const auto pid = cardinal_property(connection, window, wm_pid, XCB_ATOM_CARDINAL);
  if (!pid || *pid == 0) return std::nullopt;
  return pid;
}

// The window holding the keyboard focus; none for no focus or the focus following the pointer.
std::optional<xcb_window_t> input_focus(xcb_connection_t* connection) {
  x11::Reply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  if (!reply || reply->focus == XCB_WINDOW_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT) {
    return std::nullopt;
  }
  return reply->focus;
}

std::optional<xcb_window_t> parent_of(xcb_connection_t* connection, xcb_window_t window) {
  x11::Reply<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!reply) return std::nullopt;
  return reply->parent;
}

std::optional<std::string> executable_of(std::uint32_t pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  char buffer[PATH_MAX];
  const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return std::nullopt;
  // Paths are bytes; parts that are not UTF-8 become U+FFFD.
  gchar* valid = g_utf8_make_valid(buffer, length);
  std::string path(valid);
  g_free(valid);
  return path;
}

}  // namespace

std::optional<std::uint32_t> foreground_process_id() {
  auto display = x11::connect_display();
  if (!display) return std::nullopt;
  xcb_connection_t* connection = display->connection.get();
  const xcb_window_t root = display->screen->root;
  const xcb_atom_t active = x11::existing_atom(connection, "_NET_ACTIVE_WINDOW");
  const xcb_atom_t wm_pid = x11::existing_atom(connection, "_NET_WM_PID");
  if (wm_pid == XCB_ATOM_NONE) return std::nullopt;
  const auto marked = active == XCB_ATOM_NONE
                          ? std::nullopt
                          : cardinal_property(connection, root, active, XCB_ATOM_WINDOW);
  if (marked) {
    if (*marked == XCB_WINDOW_NONE) return std::nullopt;
    return process_of(connection, *marked, wm_pid);
  }
  // No window manager marks the window in front: the one holding the keyboard focus is.
  const auto focus = input_focus(connection);
  if (!focus) return std::nullopt;
  for (xcb_window_t window = *focus; window != XCB_WINDOW_NONE && window != root;) {
    if (const auto pid = process_of(connection, window, wm_pid)) return pid;
    const auto parent = parent_of(connection, window);
    if (!parent) return std::nullopt;
    window = *parent;
  }
  return std::nullopt;
}

std::optional<std::string> foreground_executable_path() {
  const auto pid = foreground_process_id();
  if (!pid) return std::nullopt;
  return executable_of(*pid);
}

}  // namespace zl::platform
