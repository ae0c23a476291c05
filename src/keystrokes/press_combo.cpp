/*
 * Plays a key combination into the program in front. The names are resolved and the front window
 * is checked before any key goes down; then the run takes its turn and repeats press, hold and
 * release. Keyboard, clock and window queries are reached through PressDevices, so the sequence
 * itself does not depend on the real desktop.
 */
#include "keystrokes/press_combo.hpp"

#include <algorithm>
#include <thread>

#include "keystrokes/foreground_process.hpp"
#include "keystrokes/key_table.hpp"
#include "keystrokes/press_turns.hpp"
#include "keystrokes/process_name.hpp"
#include "platform/foreground_window.hpp"
#include "platform/process.hpp"

namespace zl::keys {
namespace {

using platform::KeyInputRecord;

// Splits a stored code into the bare scan code and flags: 0xC8 becomes scan 0x48 with the
// extended-key flag.
KeyInputRecord record_for(std::uint16_t code, bool release) {
  KeyInputRecord record;
  record.scan = code & 0x7F;
  record.flags = platform::kKeyEventScanCode;
  if (code > 0x7F) record.flags |= platform::kKeyEventExtendedKey;
  if (release) record.flags |= platform::kKeyEventKeyUp;
  return record;
}

bool send_all(platform::KeyboardInput& input, const std::vector<KeyInputRecord>& records) {
  return input.send(records) == records.size();
}

// The held keys' auto-repeat is off while this lives, however the press
// ends, so a long hold arrives as one press.
class RepeatSuspended {
 public:
  // Keeps what suspend_auto_repeat reported as turned off, so the destructor hands back just that.
  RepeatSuspended(platform::KeyboardInput& input, const std::vector<KeyInputRecord>& keys)
      : input_(input), turned_off_(input.suspend_auto_repeat(keys)) {}
  ~RepeatSuspended() { input_.restore_auto_repeat(turned_off_); }
  RepeatSuspended(const RepeatSuspended&) = delete;
  RepeatSuspended& operator=(const RepeatSuspended&) = delete;

 private:
  platform::KeyboardInput& input_;
  std::vector<unsigned> turned_off_;
};

}  // namespace

PressDevices system_press_devices() {
  PressDevices devices;
  devices.input = &platform::system_keyboard_input();
  devices.foreground = [] { return foreground_process(); };
  devices.own_window_in_front = [] {
    // An unknown front process counts as not our own.
    const auto pid = platform::foreground_process_id();
    return pid && static_cast<long long>(*pid) == platform::current_process_id();
  };
  devices.sleep = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
  return devices;
}

// A repeat of 0 still presses once, and 50 is cut to 20. At the upper limits a run sleeps 20 *
// 5000 + 19 * 2000 = 138000 ms, which bounds how long the caller is blocked, apart from waiting
// for the turn.
PressTiming clamp_press_timing(std::uint64_t hold_ms, std::uint32_t repeat, std::uint64_t gap_ms) {
  PressTiming timing{};
  timing.hold = std::chrono::milliseconds(std::clamp<std::uint64_t>(hold_ms, 10, 5000));
  timing.gap = std::chrono::milliseconds(std::clamp<std::uint64_t>(gap_ms, 10, 2000));
  timing.presses = repeat == 0 ? 1 : std::min<std::uint32_t>(repeat, 20);
  return timing;
}

Status press_combo(const std::vector<std::string>& combo, std::uint64_t hold_ms,
                   std::uint32_t repeat, std::uint64_t gap_ms, std::string_view target,
                   const PressDevices& devices) {
  if (combo.empty()) return fail("no keys in the combo");
  auto codes = collect_scan_codes(combo);
  if (!codes) return codes.error();

  if (devices.own_window_in_front && devices.own_window_in_front()) {
    return fail(std::string(kOwnWindowInFront));
  }
  const std::string wanted = normalise_target(target);
  // A target that normalises to nothing means any program will do, and the front process is not
  // queried.
  if (!wanted.empty()) {
    const auto in_front = devices.foreground();
    if (!in_front) return fail("skipped: could not tell which window is in front");
    if (*in_front != wanted) {
      return fail("skipped: " + *in_front + " is in front, not " + wanted);
    }
  }

  std::vector<KeyInputRecord> downs, ups;
  for (std::uint16_t code : *codes) downs.push_back(record_for(code, false));
  // Releases run backwards, so for ctrl, shift, a the letter goes up first and ctrl last.
  for (auto it = codes->rbegin(); it != codes->rend(); ++it) ups.push_back(record_for(*it, true));

  const PressTiming timing = clamp_press_timing(hold_ms, repeat, gap_ms);
  // Held until the function returns, so the turn covers the gaps between the presses too.
  const PressTurn turn(*codes);
  for (std::uint32_t press = 0; press < timing.presses; ++press) {
    {
      // The inner block ends before the gap, so auto-repeat is restored after each release rather
      // than at the end of the run.
      const RepeatSuspended held(*devices.input, downs);
      if (!send_all(*devices.input, downs)) return fail(std::string(kRefusedKeystroke));
      devices.sleep(timing.hold);
      if (!send_all(*devices.input, ups)) return fail(std::string(kRefusedKeystroke));
    }
    // No gap follows the last press, so a single press returns right after its release.
    if (press + 1 < timing.presses) devices.sleep(timing.gap);
  }
  return {};
}

}  // namespace zl::keys
