// The key-down listener of bench/live-keys.sh:
//   zl-key-listener
// Maps a small window and gives it the input focus (so the pressed keys land there
// and not in the launcher's page), listens for XInput2 raw key presses on the root
// window, and prints one line "<keycode> <ns>" per key-down, ns being CLOCK_MONOTONIC
// nanoseconds taken when the event reached this client (the clock of Node.js's
// process.hrtime). Prints "ready" once listening. A line "focus" on standard input
// takes the focus back; end of input ends the program.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

long long monotonic_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct DisplayClose {
  void operator()(Display* display) const noexcept { XCloseDisplay(display); }
};

void take_focus(Display* display, Window window) {
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XFlush(display);
}

// Reads what stdin has; false at its end.
bool read_commands(std::string& pending, Display* display, Window window) {
  char buffer[256];
  const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got <= 0) return false;
  pending.append(buffer, static_cast<std::size_t>(got));
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
       pending.erase(0, end + 1)) {
    if (pending.compare(0, end, "focus") == 0) take_focus(display, window);
  }
  return true;
}

}  // namespace

int main() {
  std::unique_ptr<Display, DisplayClose> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "zl-key-listener: cannot open the display\n");
    return 1;
  }
  int opcode = 0, event = 0, error = 0;
  int major = 2, minor = 0;
  if (!XQueryExtension(display.get(), "XInputExtension", &opcode, &event, &error) ||
      XIQueryVersion(display.get(), &major, &minor) != Success) {
    std::fprintf(stderr, "zl-key-listener: the X server has no XInput 2\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display.get());
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(display.get(), root, &mask, 1);

  const int screen = DefaultScreen(display.get());
  const Window window =
      XCreateSimpleWindow(display.get(), root, 0, 0, 160, 60, 0, BlackPixel(display.get(), screen),
                          BlackPixel(display.get(), screen));
  XStoreName(display.get(), window, "zl-key-listener");
  XMapWindow(display.get(), window);
  XSync(display.get(), False);
  take_focus(display.get(), window);
  std::printf("ready\n");
  std::fflush(stdout);

  std::string pending;
  pollfd fds[2] = {{ConnectionNumber(display.get()), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  for (;;) {
    while (XPending(display.get()) > 0) {
      XEvent next;
      XNextEvent(display.get(), &next);
      const long long at = monotonic_ns();
      XGenericEventCookie* cookie = &next.xcookie;
      if (cookie->type != GenericEvent || cookie->extension != opcode) continue;
      if (!XGetEventData(display.get(), cookie)) continue;
      if (cookie->evtype == XI_RawKeyPress) {
        const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
        std::printf("%d %lld\n", raw->detail, at);
        std::fflush(stdout);
      }
      XFreeEventData(display.get(), cookie);
    }
    if (poll(fds, 2, -1) < 0) continue;
    if ((fds[1].revents & (POLLIN | POLLHUP)) != 0 &&
        !read_commands(pending, display.get(), window))
      break;
  }
  return 0;
}
