#pragma once
// The program in front: the process that owns the desktop's active window.

#include <cstdint>
#include <optional>
#include <string>

namespace zl::platform {

// Full path of the executable of the process that owns the active window
// (`_NET_ACTIVE_WINDOW` on the root, then that window's `_NET_WM_PID`, then
// /proc/PID/exe), or none when any step fails. Without a window manager, which
// is what sets `_NET_ACTIVE_WINDOW`, the active window is the one holding the
// keyboard focus, or the nearest of its parents that names its process. Keeps no state; safe from
// any thread.
std::optional<std::string> foreground_executable_path();

// Id of the process that owns the active window (`_NET_ACTIVE_WINDOW`, else the
// keyboard focus as above, then its `_NET_WM_PID`), or none when a step fails. Safe from any
// thread.
std::optional<std::uint32_t> foreground_process_id();

}  // namespace zl::platform
