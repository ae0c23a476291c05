#pragma once
// Start at sign-in: the Linux form of the per-user Run value is the XDG
// autostart entry ~/.config/autostart/ZolvexLarkspin.desktop.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::platform {

// $XDG_CONFIG_HOME/autostart/ZolvexLarkspin.desktop (else ~/.config/...).
std::filesystem::path autostart_entry_path();

// The Exec value of a desktop entry that runs `argv`: each argument quoted
// where the Desktop Entry rules require it (the program always), "%" doubled,
// and the value escaped as a desktop-entry string.
std::string desktop_exec_value(const std::vector<std::string>& argv);
// The arguments of an Exec value, or none when it is malformed.
std::optional<std::vector<std::string>> parse_desktop_exec_value(std::string_view value);

// Writes the entry (atomically: a temporary file renamed over it). The
// error is the bare system error text "<message> (os error N)".
[[nodiscard]] Status write_autostart_entry(const std::vector<std::string>& argv);
// Removes the entry; a missing entry (also one that cannot exist because a
// folder of its path is a plain file) is not an error.
[[nodiscard]] Status remove_autostart_entry();
// The command the entry starts, or none when there is no entry, it has no
// usable Exec line, or it is marked Hidden=true.
std::optional<std::vector<std::string>> read_autostart_command();

}  // namespace zl::platform
