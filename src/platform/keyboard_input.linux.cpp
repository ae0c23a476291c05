// XTest implementation of the keyboard seam. A scan code of set 1 maps to the
// Linux evdev code (equal for the basic keys, a table for the extended ones),
// and the X keycode is the evdev code plus 8, as the X servers' evdev keymaps
// number them.

#include "platform/keyboard_input.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/seam.hpp"

namespace zl::platform {
namespace {

constexpr unsigned kEvdevToX = 8;
constexpr std::uint16_t kLastPlainScan = 0x58;  // F12

// Extended scan code (E0 prefix) → evdev code.
constexpr std::array<std::pair<std::uint16_t, unsigned>, 17> kExtendedKeys{{
    {0x1C, 96},   // keypad Enter
    {0x1D, 97},   // right Control
    {0x35, 98},   // keypad slash
    {0x38, 100},  // right Alt
    {0x47, 102},  // Home
    {0x48, 103},  // Up
    {0x49, 104},  // Page Up
    {0x4B, 105},  // Left
    {0x4D, 106},  // Right
    {0x4F, 107},  // End
    {0x50, 108},  // Down
    {0x51, 109},  // Page Down
    {0x52, 110},  // Insert
    {0x53, 111},  // Delete
    {0x5B, 125},  // left Super
    {0x5C, 126},  // right Super
    {0x5D, 127},  // Menu
}};

struct DisplayClose {
  void operator()(Display* display) const noexcept { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayClose>;

class XTestKeyboardInput final : public KeyboardInput {
 public:
  std::size_t send(std::span<const KeyInputRecord> records) override {
    std::lock_guard lock(mutex_);
    if (!ensure_display()) return 0;
    std::size_t inserted = 0;
    for (const auto& record : records) {
      const unsigned keycode =
          x_keycode_for_scan(record.scan, (record.flags & kKeyEventExtendedKey) != 0);
      if (keycode == 0 || static_cast<int>(keycode) < min_keycode_ ||
          static_cast<int>(keycode) > max_keycode_) {
        break;
      }
      const Bool press = (record.flags & kKeyEventKeyUp) == 0 ? True : False;
      if (XTestFakeKeyEvent(display_.get(), keycode, press, CurrentTime) == 0) break;
      ++inserted;
    }
    XSync(display_.get(), False);
    return inserted;
  }

  std::vector<unsigned> suspend_auto_repeat(std::span<const KeyInputRecord> records) override {
    std::lock_guard lock(mutex_);
    std::vector<unsigned> turned_off;
    if (!ensure_display()) return turned_off;
    XKeyboardState state{};
    XGetKeyboardControl(display_.get(), &state);
    if (state.global_auto_repeat == AutoRepeatModeOff) return turned_off;
    for (const auto& record : records) {
      const unsigned keycode =
          x_keycode_for_scan(record.scan, (record.flags & kKeyEventExtendedKey) != 0);
      if (keycode == 0 || keycode >= 256) continue;
      const bool repeats = (state.auto_repeats[keycode / 8] & (1 << (keycode % 8))) != 0;
      if (!repeats) continue;
      set_repeat(keycode, AutoRepeatModeOff);
      turned_off.push_back(keycode);
    }
    XSync(display_.get(), False);
    return turned_off;
  }

  void restore_auto_repeat(const std::vector<unsigned>& keys) override {
    if (keys.empty()) return;
    std::lock_guard lock(mutex_);
    if (!ensure_display()) return;
    for (unsigned keycode : keys) set_repeat(keycode, AutoRepeatModeOn);
    XSync(display_.get(), False);
  }

 private:
  void set_repeat(unsigned keycode, int mode) {
    XKeyboardControl control{};
    control.key = static_cast<int>(keycode);
    control.auto_repeat_mode = mode;
    XChangeKeyboardControl(display_.get(), KBKey | KBAutoRepeatMode, &control);
  }

  bool ensure_display() {
    if (display_) return true;
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) return false;
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display.get(), &event_base, &error_base, &major, &minor)) {
      return false;
    }
    XDisplayKeycodes(display.get(), &min_keycode_, &max_keycode_);
    display_ = std::move(display);
    return true;
  }

  std::mutex mutex_;
  DisplayHandle display_;
  int min_keycode_ = 0;
  int max_keycode_ = 0;
};

}  // namespace

unsigned x_keycode_for_scan(std::uint16_t scan, bool extended) {
  if (extended) {
    for (const auto& [code, evdev] : kExtendedKeys) {
      if (code == scan) return evdev + kEvdevToX;
    }
    return 0;
  }
  if (scan == 0 || scan > kLastPlainScan) return 0;
  return scan + kEvdevToX;
}

KeyboardInput& system_keyboard_input() {
  static auto* input = new XTestKeyboardInput();  // process-wide, never freed
  return detail::Seam<KeyboardInput>::current(*input);
}

}  // namespace zl::platform
