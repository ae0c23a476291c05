#pragma once
// System-wide hotkeys: grab a key combination for the whole desktop and get
// called on each press and release of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::platform {

enum class KeyState { pressed, released };

// Modifier bits of a chord.
inline constexpr std::uint8_t kHotkeyShift = 0x1;
inline constexpr std::uint8_t kHotkeyControl = 0x2;
inline constexpr std::uint8_t kHotkeyAlt = 0x4;
inline constexpr std::uint8_t kHotkeySuper = 0x8;

// A combination: modifier bits and one key, named by its keyboard code as the
// page records it ("F9", "KeyA", "Digit1", "PageUp", "ArrowUp", "Numpad5").
struct HotkeyChord {
  std::uint8_t modifiers = 0;
  std::string key_code;
};

using HotkeyCallback = std::function<void(KeyState)>;

class GlobalHotkeys {
 public:
  virtual ~GlobalHotkeys() = default;
  // Releases every grab made through this object and forgets every callback,
  // also when the release fails (the failure text is then answered).
  virtual Status unregister_all() = 0;
  // Grabs the chord; on success `callback` is called (on the facility's own
  // thread) for each press and release until the next unregister_all. A held
  // key's auto-repeat is not reported. Fails with one sentence when the chord
  // is held by another program or the desktop cannot be reached.
  virtual Status register_hotkey(const HotkeyChord& chord, HotkeyCallback callback) = 0;
};

// The desktop's facility: XGrabKey on the root window of $DISPLAY, with the
// events read on a thread of its own. Created on first use, never freed.
GlobalHotkeys& system_global_hotkeys();
// A separate instance with its own X connection (tests).
std::unique_ptr<GlobalHotkeys> make_x11_global_hotkeys();

// True when the facility can grab a key of this code.
bool hotkey_key_code_supported(std::string_view key_code);

}  // namespace zl::platform
