#pragma once
// set_hotkeys: replaces the whole set of global hotkeys with the page's list.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/global_hotkeys.hpp"

namespace zl::keys {

struct HotkeyRequest {
  std::string action;
  std::string accelerator;  // as the page sent it, untrimmed
};

struct HotkeyOutcome {
  std::string action;
  std::string accelerator;           // trimmed
  std::optional<std::string> error;  // none when registered
  friend bool operator==(const HotkeyOutcome&, const HotkeyOutcome&) = default;
};

inline constexpr std::string_view kDuplicateHotkey =
    "that combination is already used by another Zolvex hotkey";

// Clears every earlier hotkey, then registers each binding in order with its
// own hotkey_handler. A blank accelerator is skipped without an entry; a parse
// failure, a repeat of a combination claimed earlier in this call and a
// refused registration become that entry's error. `log` receives the
// launcher.log lines. Never fails as a whole.
std::vector<HotkeyOutcome> set_hotkeys(const std::vector<HotkeyRequest>& bindings,
                                       platform::GlobalHotkeys& facility,
                                       const std::function<void(std::string_view)>& log);

}  // namespace zl::keys
