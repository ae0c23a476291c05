#include "commands/desktop_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer set_autostart(bool /*enabled*/, bool /*start_minimized*/) { return not_available_yet(); }

Answer get_autostart() { return not_available_yet(); }

Answer set_window_behaviour(bool /*close_to_tray_enabled*/) { return not_available_yet(); }

Answer machine_fingerprint() { return not_available_yet(); }

Answer press_keys(const std::vector<std::string>& /*combo*/, std::uint64_t /*hold_ms*/,
                  std::uint32_t /*repeat*/, std::uint64_t /*gap_ms*/,
                  const std::string& /*target_process*/) {
  return not_available_yet();
}

Answer foreground_process() { return not_available_yet(); }

Answer set_hotkeys(const AppHandle& /*app*/, const std::vector<HotkeyBinding>& /*bindings*/) {
  return not_available_yet();
}

Answer pick_folder(const AppHandle& /*app*/, const std::string& /*title*/,
                   const std::optional<std::string>& /*start_in*/) {
  return not_available_yet();
}

}  // namespace zl::commands
