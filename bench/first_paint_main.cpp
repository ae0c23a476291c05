// Time to first paint of a program's window, for bench/idle.sh:
//   zl-first-paint <pid> <start-ns> [timeout-s]
// Waits for a viewable top-level window whose _NET_WM_PID is <pid>, grabs it
// again and again, and prints the milliseconds from <start-ns> (CLOCK_REALTIME
// nanoseconds, taken just before the program was started) to the start of
// the first grab that shows the page's content: in the lower three quarters
// of the window (below any browser bar), at least kContentColours distinct
// colours (a bare background or blank window has a handful; text and icons
// bring hundreds) with most of it dark, as the page's own look is (a
// browser's white blank page is not the page). The same rule serves every
// program measured.
// With ZL_FIRST_PAINT_GRAB=<file.ppm> set, that first grab is written there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bitset>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kContentColours = 64;
constexpr int kDarkLevel = 64;      // every channel below this is dark
constexpr double kDarkShare = 0.5;  // of the window's pixels

long long now_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::optional<unsigned long> window_pid(Display* display, Window window, Atom pid_atom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr)
    return std::nullopt;
  std::optional<unsigned long> pid;
  if (format == 32 && count == 1) pid = *reinterpret_cast<unsigned long*>(data);
  XFree(data);
  return pid;
}

// The largest viewable window among the root's children (and their children,
// since some programs put a frame between) that belongs to `pid`.
Window find_window(Display* display, unsigned long pid, Atom pid_atom) {
  Window best = None;
  long best_area = 0;
  std::vector<Window> pending{DefaultRootWindow(display)};
  for (int depth = 0; depth < 2 && !pending.empty(); ++depth) {
    std::vector<Window> next;
    for (Window parent : pending) {
      Window root_return = None, parent_return = None, *children = nullptr;
      unsigned int count = 0;
      if (XQueryTree(display, parent, &root_return, &parent_return, &children, &count) == 0)
        continue;
      for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
        next.push_back(children[i]);
        if (attributes.map_state != IsViewable) continue;
        auto owner = window_pid(display, children[i], pid_atom);
        const long area = static_cast<long>(attributes.width) * attributes.height;
        if (owner && *owner == pid && area > best_area) {
          best = children[i];
          best_area = area;
        }
      }
      if (children != nullptr) XFree(children);
    }
    pending = std::move(next);
  }
  return best;
}

void write_grab(XImage* image) {
  const char* path = std::getenv("ZL_FIRST_PAINT_GRAB");
  if (path == nullptr) return;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                    static_cast<unsigned char>(pixel >> 8),
                                    static_cast<unsigned char>(pixel)};
      std::fwrite(rgb, 1, 3, file);
    }
  }
  std::fclose(file);
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <pid> <start-ns> [timeout-s]\n", argv[0]);
    return 2;
  }
  const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
  const long long start = std::strtoll(argv[2], nullptr, 10);
  const double timeout_s = argc > 3 ? std::strtod(argv[3], nullptr) : 30.0;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(&ignore_errors);  // windows come and go while we look
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  auto seen = std::make_unique<std::bitset<1 << 24>>();
  const long long deadline = now_ns() + static_cast<long long>(timeout_s * 1e9);
  while (now_ns() < deadline) {
    const long long grab_start = now_ns();
    Window window = find_window(display, pid, pid_atom);
    if (window != None) {
      XWindowAttributes attributes{};
      XGetWindowAttributes(display, window, &attributes);
      XImage* image =
          XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
      if (image != nullptr) {
        seen->reset();
        std::size_t colours = 0, dark = 0;
        const int top = image->height / 4;
        for (int y = top; y < image->height; ++y) {
          for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
            if (!seen->test(pixel)) {
              seen->set(pixel);
              ++colours;
            }
            if (((pixel >> 16) & 0xFF) < kDarkLevel && ((pixel >> 8) & 0xFF) < kDarkLevel &&
                (pixel & 0xFF) < kDarkLevel)
              ++dark;
          }
        }
        const bool content =
            colours >= kContentColours &&
            static_cast<double>(dark) >=
                kDarkShare * static_cast<double>(image->width) * (image->height - top);
        if (content) write_grab(image);
        XDestroyImage(image);
        if (content) {
          std::printf("%.0f\n", static_cast<double>(grab_start - start) / 1e6);
          XCloseDisplay(display);
          return 0;
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  XCloseDisplay(display);
  std::fprintf(stderr, "no window of process %lu showed content in %.0f s\n", pid, timeout_s);
  return 1;
}
