#pragma once
// Synthetic keyboard input. The core builds Windows-shaped scan-code records
// (the SendInput contract); this seam delivers them to the desktop.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zl::platform {

// dwFlags bits of a scan-code keyboard record.
inline constexpr std::uint32_t kKeyEventExtendedKey = 0x1;
inline constexpr std::uint32_t kKeyEventKeyUp = 0x2;
inline constexpr std::uint32_t kKeyEventScanCode = 0x8;

// One key event: wScan (scan code set 1, 7 bits) and dwFlags.
struct KeyInputRecord {
  std::uint16_t scan = 0;
  std::uint32_t flags = 0;
  friend bool operator==(const KeyInputRecord&, const KeyInputRecord&) = default;
};

class KeyboardInput {
 public:
  virtual ~KeyboardInput() = default;
  // Sends the records as one batch, in order, and answers how many were
  // inserted (fewer than given means the desktop refused some). Safe from
  // any thread; batches of concurrent callers do not interleave.
  virtual std::size_t send(std::span<const KeyInputRecord> records) = 0;
  // Turns the desktop's auto-repeat off for the records' keys where it is on,
  // so a synthetic hold arrives as one press; answers the keys turned off,
  // for restore_auto_repeat to turn on again. Nothing by default.
  virtual std::vector<unsigned> suspend_auto_repeat(std::span<const KeyInputRecord> records) {
    (void)records;
    return {};
  }
  virtual void restore_auto_repeat(const std::vector<unsigned>& keys) { (void)keys; }
};

// The desktop's input: XTest on $DISPLAY (opened on first use), unless a
// test installed a double with ScopedOverride<KeyboardInput>. With no
// display every send inserts nothing.
KeyboardInput& system_keyboard_input();

// The X keycode of a scan-code record, 0 when the key has none.
unsigned x_keycode_for_scan(std::uint16_t scan, bool extended);

}  // namespace zl::platform
