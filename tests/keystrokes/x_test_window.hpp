#pragma once
// A real X client window for the desktop tests: mapped, focused, announced as
// the active window of the root (`_NET_ACTIVE_WINDOW`) and owned by this
// process (`_NET_WM_PID`), so no window manager is needed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace zl::testing_x {

struct KeyEvent {
  bool press;
  unsigned keycode;
  KeySym keysym;
};

inline bool have_display() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

// Xvfb resets itself when its last client leaves, and refuses connections
// for a moment while it does: retry for a while.
inline Display* open_display() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (true) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

class TestWindow {
 public:
  TestWindow() : display_(open_display()) {
    if (!display_) return;
    root_ = DefaultRootWindow(display_);
    window_ = XCreateSimpleWindow(display_, root_, 0, 0, 200, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(display_, window_, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XMapWindow(display_, window_);
    for (XEvent event;;) {
      XWindowEvent(display_, window_, StructureNotifyMask, &event);
      if (event.type == MapNotify) break;
    }
    make_active(window_);
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }
  ~TestWindow() {
    if (!display_) return;
    XDeleteProperty(display_, root_, atom("_NET_ACTIVE_WINDOW"));
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  bool ok() const { return display_ != nullptr; }
  Display* display() const { return display_; }

  // Points `_NET_ACTIVE_WINDOW` at `window` (None clears it to no window).
  void make_active(Window window) {
    const unsigned long value = window;
    XChangeProperty(display_, root_, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    XSync(display_, False);
  }
  // No window in front: none marked active and none holding the keyboard focus.
  void clear_active() {
    XDeleteProperty(display_, root_, atom("_NET_ACTIVE_WINDOW"));
    XSetInputFocus(display_, None, RevertToNone, CurrentTime);
    XSync(display_, False);
  }
  // The desktop without a window manager: nothing marks the active window, the keyboard
  // focus goes to `focus`.
  void without_window_manager(Window focus) {
    XDeleteProperty(display_, root_, atom("_NET_ACTIVE_WINDOW"));
    XSetInputFocus(display_, focus, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }
  Window window() const { return window_; }

  // The key events that arrived, waiting until `count` came or `wait` passed.
  std::vector<KeyEvent> key_events(std::size_t count,
                                   std::chrono::milliseconds wait = std::chrono::seconds(3)) {
    std::vector<KeyEvent> events;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
      XSync(display_, False);
      XEvent event;
      while (XCheckWindowEvent(display_, window_, KeyPressMask | KeyReleaseMask, &event)) {
        events.push_back(
            {event.type == KeyPress, event.xkey.keycode, XLookupKeysym(&event.xkey, 0)});
      }
      if (events.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return events;
  }

 private:
  Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

  Display* display_;
  Window root_ = 0;
  Window window_ = 0;
};

}  // namespace zl::testing_x
