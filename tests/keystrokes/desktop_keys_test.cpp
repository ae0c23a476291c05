// Key injection and the foreground query against a real X server (Xvfb).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "keystrokes/foreground_process.hpp"
#include "keystrokes/key_table.hpp"
#include "keystrokes/press_combo.hpp"
#include "keystrokes/process_name.hpp"
#include "platform/foreground_window.hpp"
#include "platform/keyboard_input.hpp"
// X headers last: their macros (Status, None, Bool) clash with C++ names.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "x_test_window.hpp"

namespace zl::keys {
namespace {

// readlink writes no terminating zero, so the string is built from the returned length. A failure
// returns -1, which becomes an empty path instead of a huge size.
std::string own_process_name() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  return process_name_from_path(std::string(buffer, length > 0 ? length : 0));
}

// The test's window stands for a game's window here, but it belongs to this
// process, which the desktop's devices count as the launcher's own: these
// devices leave that check out.
PressDevices devices_for_a_game_window() {
  auto devices = system_press_devices();
  devices.own_window_in_front = nullptr;
  return devices;
}

// Each test gets its own window, so the active mark and queued key events of one test do not reach
// the next. When SetUp skips or fails, GoogleTest does not run the test body, and the bodies can
// use window_ without a null check.
class DesktopKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_x::have_display()) GTEST_SKIP() << "no X display";
    window_ = std::make_unique<testing_x::TestWindow>();
    ASSERT_TRUE(window_->ok());
  }
  std::unique_ptr<testing_x::TestWindow> window_;
};

TEST_F(DesktopKeys, ForegroundIsTheActiveWindowsProgram) {
  // One query gives the short process name and the other the full executable path; both must lead
  // to this test program.
  EXPECT_EQ(foreground_process(), own_process_name());
  EXPECT_EQ(platform::foreground_executable_path(),
            std::filesystem::read_symlink("/proc/self/exe").string());

  window_->clear_active();
  EXPECT_EQ(foreground_process(), std::nullopt);

  // A stale id must give no answer. Asking X about a missing window raises an error, and Xlib's
  // default handler would end the whole process.
  window_->make_active(0xFFFFFF);  // a window id that does not exist
  EXPECT_EQ(foreground_process(), std::nullopt);
}

// Without a window manager nothing marks the active window: the window holding the
// keyboard focus is in front, found from a child of it too.
TEST_F(DesktopKeys, WithoutAWindowManagerTheFocusedWindowIsInFront) {
  Display* display = window_->display();
  window_->without_window_manager(window_->window());
  EXPECT_EQ(foreground_process(), own_process_name());

  const Window child = XCreateSimpleWindow(display, window_->window(), 0, 0, 20, 20, 0, 0, 0);
  XMapWindow(display, child);
  // The child has to exist and be mapped on the server before it takes the focus, since X refuses
  // focus to a window that is not viewable.
  XSync(display, False);
  window_->without_window_manager(child);
  EXPECT_EQ(platform::foreground_executable_path(),
            std::filesystem::read_symlink("/proc/self/exe").string());
  // These are the unmodified devices, so the own-window check must also recognise the launcher
  // when a child holds the focus.
  EXPECT_EQ(press_combo({"h"}, 10, 1, 10, "", system_press_devices()).message(), kOwnWindowInFront);

  // PointerRoot is a focus mode rather than a window, so no program can be named.
  window_->without_window_manager(PointerRoot);
  EXPECT_EQ(foreground_process(), std::nullopt);
  XDestroyWindow(display, child);
  XSync(display, False);
}

// The X server's auto-repeat would turn a synthetic hold into many presses:
// it is off for the held key during the hold and as before after it.
TEST_F(DesktopKeys, ALongHoldArrivesAsOnePressAndAutoRepeatStaysAsItWas) {
  Display* display = window_->display();
  const unsigned keycode = XKeysymToKeycode(display, XK_w);
  // A key repeats only if the global switch is on and its own bit is set. The map holds eight
  // keycodes per byte: keycode 25 is byte 3, bit 1.
  const auto repeats = [&] {
    XKeyboardState state{};
    XGetKeyboardControl(display, &state);
    return state.global_auto_repeat == AutoRepeatModeOn &&
           (state.auto_repeats[keycode / 8] & (1 << (keycode % 8))) != 0;
  };
  const bool before = repeats();
  const auto status = press_combo({"w"}, 2000, 1, 10, "", devices_for_a_game_window());
  ASSERT_TRUE(status.ok()) << status.message();
  // Asks for far more events than the two expected, so that unwanted repeats would show in the
  // count.
  const auto events = window_->key_events(100, std::chrono::milliseconds(500));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].press);
  EXPECT_FALSE(events[1].press);
  // Compared with the earlier reading, not with true, because the server may have had repeat
  // switched off from the start.
  EXPECT_EQ(repeats(), before);
}

TEST_F(DesktopKeys, InjectedKeysArriveInTheWindowInFront) {
  // The target is padded with spaces and carries .exe, and it must still match the plain process
  // name. Four keys pressed twice, each with a down and an up, make 16 events.
  const auto status = press_combo({"Ctrl", "Shift", "z", "up"}, 10, 2, 10,
                                  "  " + own_process_name() + ".exe ", devices_for_a_game_window());
  ASSERT_TRUE(status.ok()) << status.message();
  const auto events = window_->key_events(16);
  const std::vector<KeySym> downs{XK_Control_L, XK_Shift_L, XK_z, XK_Up};
  ASSERT_EQ(events.size(), 16u);
  for (std::size_t press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    // Each press fills eight events: four downs in the given order, then four ups in reverse, so
    // the modifiers outlast the key they modify. For the second press, i = 0 reads event 8 as
    // Control going down and event 12 as the arrow being released.
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& down = events[press * 8 + i];
      const auto& up = events[press * 8 + 4 + i];
      EXPECT_TRUE(down.press);
      EXPECT_EQ(down.keysym, downs[i]);
      EXPECT_FALSE(up.press);
      EXPECT_EQ(up.keysym, downs[3 - i]);
    }
  }
}

TEST_F(DesktopKeys, OwnWindowInFrontPressesNothingWhateverTheTarget) {
  // The refusal is the same for all three targets. For "notepad" this proves the order of the
  // checks: the own-window check wins over the name mismatch.
  for (const std::string target : {std::string(), own_process_name(), std::string("notepad")}) {
    SCOPED_TRACE(target);
    const auto status = press_combo({"h"}, 10, 1, 10, target, system_press_devices());
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), kOwnWindowInFront);
  }
  // An absent event can only be shown by waiting, here for 200 ms after all three attempts.
  EXPECT_TRUE(window_->key_events(1, std::chrono::milliseconds(200)).empty());

  // Another program's window in front (here: none that belongs to this process).
  window_->clear_active();
  EXPECT_TRUE(press_combo({"h"}, 10, 1, 10, "", system_press_devices()).ok());
}

TEST_F(DesktopKeys, ForegroundMismatchPressesNothing) {
  const auto status = press_combo({"a"}, 10, 1, 10, "notepad", devices_for_a_game_window());
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message(), "skipped: " + own_process_name() + " is in front, not notepad");

  window_->clear_active();
  // With a target named, an unknown foreground refuses the press just as a wrong one does, but
  // with its own message.
  const auto unknown = press_combo({"a"}, 10, 1, 10, "notepad", devices_for_a_game_window());
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.message(), "skipped: could not tell which window is in front");
  // Covers both refused attempts, as nothing read the queue in between.
  EXPECT_TRUE(window_->key_events(1, std::chrono::milliseconds(200)).empty());
}

TEST_F(DesktopKeys, EveryKeyNameReachesTheServerAsItsKey) {
  struct Row {
    const char* name;
    KeySym keysym;
  };
  const std::vector<Row> rows{{"a", XK_a},
                              {"m", XK_m},
                              {"z", XK_z},
                              {"1", XK_1},
                              {"0", XK_0},
                              {"f1", XK_F1},
                              {"f10", XK_F10},
                              {"f11", XK_F11},
                              {"f12", XK_F12},
                              {"up", XK_Up},
                              {"down", XK_Down},
                              {"left", XK_Left},
                              {"right", XK_Right},
                              {"ctrl", XK_Control_L},
                              {"alt", XK_Alt_L},
                              {"shift", XK_Shift_L},
                              {"space", XK_space},
                              {"enter", XK_Return},
                              {"tab", XK_Tab},
                              {"escape", XK_Escape},
                              {"backspace", XK_BackSpace},
                              {"minus", XK_minus},
                              {"equals", XK_equal},
                              {"comma", XK_comma},
                              {"period", XK_period},
                              {"slash", XK_slash}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto code = scan_code_for_key(row.name);
    ASSERT_TRUE(code.ok());
    // The low seven bits are the scan code and 0x80 marks an extended key. "up" is stored as 0xC8,
    // which splits into scan code 0x48 with the extended flag set.
    const unsigned keycode = platform::x_keycode_for_scan(*code & 0x7F, (*code & 0x80) != 0);
    // Group 0, level 0 is the symbol without Shift. The rows therefore need a server keymap with
    // these symbols unshifted on these keys, as on a US layout.
    EXPECT_EQ(XkbKeycodeToKeysym(window_->display(), keycode, 0, 0), row.keysym);
  }
}

}  // namespace
}  // namespace zl::keys
