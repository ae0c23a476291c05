#pragma once
// The callback of one registered hotkey: reports presses to the page.

#include <string>

#include "platform/global_hotkeys.hpp"

namespace zl::keys {

inline constexpr const char* kHotkeyEvent = "zolvex://hotkey";

// A callback owning a copy of `action`: on a press it emits "zolvex://hotkey"
// with the action as a JSON string; a release does nothing. Never fails; safe
// on any thread.
platform::HotkeyCallback hotkey_handler(std::string action);

}  // namespace zl::keys
