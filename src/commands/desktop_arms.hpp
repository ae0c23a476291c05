#pragma once
// Command arms of the desktop family: autostart, close-to-tray, the machine
// fingerprint, key presses, the foreground process, hotkeys and the folder
// picker. Each function takes its command's decoded arguments and answers
// the command's JSON value or its error sentence.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/answer.hpp"
#include "commands/invocation.hpp"
#include "model/hotkey_binding.hpp"

namespace zl::commands {

Answer set_autostart(bool enabled, bool start_minimized);
Answer get_autostart();
Answer set_window_behaviour(bool close_to_tray_enabled);
Answer machine_fingerprint();
// The fingerprint of a machine identifier text: SHA-256 of the tag
// "tulpar-kestrel-w9:" followed by the trimmed text, as 64 lower-case hex
// digits; none when nothing is left after trimming.
std::optional<std::string> machine_fingerprint_of(std::string_view machine_id_text);
// Runs as a task; the presses themselves take a thread of the blocking pool.
Answer press_keys(const std::vector<std::string>& combo, std::uint64_t hold_ms,
                  std::uint32_t repeat, std::uint64_t gap_ms, const std::string& target_process);
Answer foreground_process();
Answer set_hotkeys(const AppHandle& app, const std::vector<HotkeyBinding>& bindings);
// Runs as a task. The chosen folder, or null when the user cancelled; a
// chooser that cannot be shown answers the picker's error sentence.
Answer pick_folder(const AppHandle& app, const std::string& title,
                   const std::optional<std::string>& start_in);

}  // namespace zl::commands
