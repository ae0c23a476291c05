#pragma once
// Pressing a key combination in the program in front.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"
#include "platform/keyboard_input.hpp"

namespace zl::keys {

inline constexpr std::string_view kRefusedKeystroke =
    "Windows refused the keystroke. If the game runs as administrator, the launcher has to as "
    "well.";

// The answer while one of the launcher's own windows is in front: keys pressed
// then would type into the launcher itself (a chat word box, a search field).
inline constexpr std::string_view kOwnWindowInFront = "skipped: Zolvex is in front";

// What press_combo talks to; the defaults are the desktop's.
struct PressDevices {
  platform::KeyboardInput* input = nullptr;
  std::function<std::optional<std::string>()> foreground;
  // True while a window of this process (main window, mini panel) is in
  // front; none counts as false.
  std::function<bool()> own_window_in_front;
  std::function<void(std::chrono::milliseconds)> sleep;
};
PressDevices system_press_devices();

// The clamped timing of a call.
struct PressTiming {
  std::chrono::milliseconds hold;
  std::chrono::milliseconds gap;
  std::uint32_t presses;
};
PressTiming clamp_press_timing(std::uint64_t hold_ms, std::uint32_t repeat, std::uint64_t gap_ms);

// Presses `combo` (key names of key_table.hpp) `repeat` times: all key-downs
// in one batch, hold, all key-ups in reverse order in one batch, gap between
// presses. Nothing is pressed while one of the launcher's own windows is in
// front, whatever the target. When `target` is not empty after normalising,
// the program in front is checked once beforehand. The run waits for its turn
// behind earlier presses that share a key (press_turns.hpp); each hold has the
// keys' auto-repeat off. Blocks for the whole run; safe from any thread.
[[nodiscard]] Status press_combo(const std::vector<std::string>& combo, std::uint64_t hold_ms,
                                 std::uint32_t repeat, std::uint64_t gap_ms,
                                 std::string_view target, const PressDevices& devices);

}  // namespace zl::keys
