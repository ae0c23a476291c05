// Global hotkeys grabbed on a real X server (Xvfb), pressed through XTest.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/global_hotkeys.hpp"
// X headers last: their macros (Status, None, Bool) clash with C++ names.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "x_test_window.hpp"

namespace zl::platform {
namespace {

using namespace std::chrono_literals;

struct Counts {
  std::atomic<int> pressed = 0;
  std::atomic<int> released = 0;
  HotkeyCallback callback() {
    return [this](KeyState state) { (state == KeyState::pressed ? pressed : released)++; };
  }
};

class DesktopHotkeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_x::have_display()) GTEST_SKIP() << "no X display";
    display_ = testing_x::open_display();
    ASSERT_NE(display_, nullptr);
    hotkeys_ = make_x11_global_hotkeys();
  }
  void TearDown() override {
    hotkeys_.reset();
    if (display_) XCloseDisplay(display_);
  }

  void key(KeySym keysym, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down ? True : False,
                      CurrentTime);
    XSync(display_, False);
  }
  // Presses and releases the keysyms in order (modifiers first), holding the
  // last one for `hold`.
  void chord(std::initializer_list<KeySym> keys, std::chrono::milliseconds hold = 20ms) {
    for (KeySym k : keys) key(k, true);
    std::this_thread::sleep_for(hold);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) key(*it, false);
  }
  static void settle(const std::atomic<int>& counter, int at_least) {
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (counter < at_least && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(100ms);  // room for a wrong extra event to show up
  }

  Display* display_ = nullptr;
  std::unique_ptr<GlobalHotkeys> hotkeys_;
};

TEST_F(DesktopHotkeys, GrabbedChordReportsOnePressAndOneRelease) {
  // Not Control+Alt+F9: the server's keymap turns that into a VT switch and
  // delivers no key event.
  Counts counts;
  ASSERT_TRUE(
      hotkeys_->register_hotkey({kHotkeyControl | kHotkeyShift, "F9"}, counts.callback()).ok());
  chord({XK_Control_L, XK_Shift_L, XK_F9});
  settle(counts.released, 1);
  EXPECT_EQ(counts.pressed, 1);
  EXPECT_EQ(counts.released, 1);

  // The same chord with Caps Lock on still fires; a chord with another
  // modifier set does not.
  chord({XK_Caps_Lock});
  chord({XK_Control_L, XK_Shift_L, XK_F9});
  chord({XK_Caps_Lock});
  chord({XK_Control_L, XK_F9});
  settle(counts.pressed, 2);
  EXPECT_EQ(counts.pressed, 2);
}

TEST_F(DesktopHotkeys, HeldChordIsReportedOnce) {
  Counts counts;
  ASSERT_TRUE(
      hotkeys_->register_hotkey({kHotkeyControl | kHotkeyAlt, "PageUp"}, counts.callback()).ok());
  chord({XK_Control_L, XK_Alt_L, XK_Prior}, 1200ms);  // longer than the auto-repeat delay
  settle(counts.released, 1);
  EXPECT_EQ(counts.pressed, 1);
  EXPECT_EQ(counts.released, 1);
}

TEST_F(DesktopHotkeys, ChordHeldByAnotherClientIsRefused) {
  const KeyCode f10 = XKeysymToKeycode(display_, XK_F10);
  XGrabKey(display_, f10, ControlMask | Mod1Mask, DefaultRootWindow(display_), True, GrabModeAsync,
           GrabModeAsync);
  XSync(display_, False);
  Counts counts;
  const auto refused =
      hotkeys_->register_hotkey({kHotkeyControl | kHotkeyAlt, "F10"}, counts.callback());
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "another program already uses this key combination");

  // Once the other client lets go, the chord can be registered.
  XUngrabKey(display_, f10, ControlMask | Mod1Mask, DefaultRootWindow(display_));
  XSync(display_, False);
  EXPECT_TRUE(
      hotkeys_->register_hotkey({kHotkeyControl | kHotkeyAlt, "F10"}, counts.callback()).ok());
}

TEST_F(DesktopHotkeys, UnregisterAllReleasesTheGrabsAndForgetsTheCallbacks) {
  Counts counts;
  ASSERT_TRUE(
      hotkeys_->register_hotkey({kHotkeySuper | kHotkeyShift, "KeyK"}, counts.callback()).ok());
  ASSERT_TRUE(hotkeys_->unregister_all().ok());
  chord({XK_Super_L, XK_Shift_L, XK_k});
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(counts.pressed, 0);

  // The grab is gone: another client can take the chord now.
  const KeyCode k = XKeysymToKeycode(display_, XK_k);
  XGrabKey(display_, k, ShiftMask | Mod4Mask, DefaultRootWindow(display_), True, GrabModeAsync,
           GrabModeAsync);
  XSync(display_, False);
  Counts second;
  EXPECT_FALSE(
      hotkeys_->register_hotkey({kHotkeySuper | kHotkeyShift, "KeyK"}, second.callback()).ok());
  XUngrabKey(display_, k, ShiftMask | Mod4Mask, DefaultRootWindow(display_));
  XSync(display_, False);
}

}  // namespace
}  // namespace zl::platform
