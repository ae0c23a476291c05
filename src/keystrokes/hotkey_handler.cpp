/*
 * Builds a callback that turns a hotkey press into a page event, carrying its own copy of the
 * action.
 */
#include "keystrokes/hotkey_handler.hpp"

#include "core/events.hpp"
#include "model/json_value.hpp"

namespace zl::keys {

platform::HotkeyCallback hotkey_handler(std::string action) {
  return [action = std::move(action)](platform::KeyState state) {
    if (state != platform::KeyState::pressed) return;
    core::emit_event(kHotkeyEvent, json::to_compact(json::Value(action)));
  };
}

}  // namespace zl::keys
