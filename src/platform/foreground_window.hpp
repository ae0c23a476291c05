#pragma once
// The program in front: the process that owns the desktop's active window.

#include <cstdint>
#include <optional>
#include <string>

namespace zl::platform {

// Full path of the executable of the process that owns the active window
// (`_NET_ACTIVE_WINDOW` on the root, then that window's `_NET_WM_PID`, then
// /proc/PID/exe), or none when any step fails. Keeps no state; safe from any
// thread.
std::optional<std::string> foreground_executable_path();

// Id of the process that owns the active window (`_NET_ACTIVE_WINDOW`, then
// its `_NET_WM_PID`), or none when either step fails. Safe from any thread.
std::optional<std::uint32_t> foreground_process_id();

}  // namespace zl::platform
