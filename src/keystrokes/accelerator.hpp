#pragma once
// Accelerator texts of global hotkeys: modifiers and one key joined by "+",
// as the page records them ("Control+Alt+F9", "Control+Shift+KeyA").

#include <cstdint>
#include <string>
#include <string_view>

#include "model/result.hpp"
#include "platform/global_hotkeys.hpp"

namespace zl::keys {

struct Accelerator {
  platform::HotkeyChord chord;  // key_code in its canonical spelling
  // Equal exactly when the modifier sets and the keys are equal, however the
  // text spelled them (case, order, modifier aliases, key aliases).
  std::uint32_t identity = 0;
};

// Parses an (already trimmed) accelerator. Parts are compared ignoring ASCII
// case and surrounding white space. Modifiers: Control/Ctrl/CommandOrControl/
// CmdOrCtrl, Alt/Option, Shift, Super/Meta/Command/Cmd. Keys: the page's key
// codes (KeyA, Digit1, F1-F24, Numpad0, NumpadAdd, ArrowUp, PageUp, Home,
// Escape, Minus, Backquote, PrintScreen, ...) and the short forms A, 1, Up,
// Esc, Return, "-", "=", ",", ".", "/", ";", "'", "[", "]", "\", "`".
[[nodiscard]] Result<Accelerator> parse_accelerator(std::string_view text);

// Every canonical key code that parse_accelerator can produce.
std::vector<std::string> accelerator_key_codes();

}  // namespace zl::keys
