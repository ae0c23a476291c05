// Time to first paint of a program's window, for bench/idle.sh:
//   zl-first-paint <pid> <start-ns> [timeout-s]
//   zl-first-paint --grab <pid> <file.ppm>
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
// With ZL_FIRST_PAINT_LIKE=<file.ppm> set, the first grab that counts is the
// first one like that picture (a grab of the same program's settled screen,
// taken with --grab): of the same size, with at least kLikeShare of its pixels
// within kLikeLevel of the picture's in every channel. A screen before it (a
// start screen, a loading state) differs in far more; what moves on the
// settled screen (a soft drifting light, a pulsing dot, a state word) differs
// in far fewer. On a timeout the likest share seen goes to the standard error.
// --grab writes the window's current picture (waiting up to 10 s for it).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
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
constexpr int kDarkLevel = 64;       // every channel below this is dark
constexpr double kDarkShare = 0.5;   // of the window's pixels
constexpr int kLikeLevel = 24;       // per channel, from the reference picture's
constexpr double kLikeShare = 0.97;  // of the window's pixels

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

bool write_grab(XImage* image, const char* path) {
  if (path == nullptr) return false;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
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
  return std::fclose(file) == 0;
}

// A picture as write_grab writes it: "P6\n<width> <height>\n255\n", then RGB.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

std::optional<Picture> read_picture(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return std::nullopt;
  Picture picture;
  int depth = 0;
  std::optional<Picture> read;
  if (std::fscanf(file, "P6 %d %d %d", &picture.width, &picture.height, &depth) == 3 &&
      depth == 255 && picture.width > 0 && picture.height > 0 && std::fgetc(file) == '\n') {
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    if (std::fread(picture.rgb.data(), 1, picture.rgb.size(), file) == picture.rgb.size())
      read = std::move(picture);
  }
  std::fclose(file);
  return read;
}

// The share of the image's pixels within kLikeLevel of the picture's in every
// channel; 0 when the sizes differ.
double likeness(XImage* image, const Picture& picture) {
  if (image->width != picture.width || image->height != picture.height) return 0;
  std::size_t alike = 0;
  const unsigned char* at = picture.rgb.data();
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x, at += 3) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const int channels[3] = {static_cast<int>((pixel >> 16) & 0xFF),
                               static_cast<int>((pixel >> 8) & 0xFF),
                               static_cast<int>(pixel & 0xFF)};
      bool near = true;
      for (int c = 0; c < 3 && near; ++c) near = std::abs(channels[c] - at[c]) <= kLikeLevel;
      if (near) ++alike;
    }
  }
  return static_cast<double>(alike) / (static_cast<double>(image->width) * image->height);
}

// Whether the image shows the page's content (see the top of this file).
bool shows_content(XImage* image, std::bitset<1 << 24>& seen) {
  seen.reset();
  std::size_t colours = 0, dark = 0;
  const int top = image->height / 4;
  for (int y = top; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
      if (!seen.test(pixel)) {
        seen.set(pixel);
        ++colours;
      }
      if (((pixel >> 16) & 0xFF) < kDarkLevel && ((pixel >> 8) & 0xFF) < kDarkLevel &&
          (pixel & 0xFF) < kDarkLevel)
        ++dark;
    }
  }
  return colours >= kContentColours &&
         static_cast<double>(dark) >=
             kDarkShare * static_cast<double>(image->width) * (image->height - top);
}

XImage* grab(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return nullptr;
  return XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
}

// --grab: the window's current picture into `path`.
int grab_now(Display* display, unsigned long pid, Atom pid_atom, const char* path) {
  const long long deadline = now_ns() + 10'000'000'000LL;
  while (now_ns() < deadline) {
    Window window = find_window(display, pid, pid_atom);
    XImage* image = window != None ? grab(display, window) : nullptr;
    if (image != nullptr) {
      const bool written = write_grab(image, path);
      XDestroyImage(image);
      if (!written) std::fprintf(stderr, "cannot write %s\n", path);
      return written ? 0 : 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::fprintf(stderr, "no window of process %lu to grab\n", pid);
  return 1;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  const bool grab_mode = argc == 4 && std::string(argv[1]) == "--grab";
  if (argc < 3 || (std::string(argv[1]) == "--grab" && !grab_mode)) {
    std::fprintf(stderr,
                 "usage: %s <pid> <start-ns> [timeout-s]\n       %s --grab <pid> <file.ppm>\n",
                 argv[0], argv[0]);
    return 2;
  }
  const unsigned long pid = std::strtoul(argv[grab_mode ? 2 : 1], nullptr, 10);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(&ignore_errors);  // windows come and go while we look
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  if (grab_mode) {
    const int status = grab_now(display, pid, pid_atom, argv[3]);
    XCloseDisplay(display);
    return status;
  }
  const long long start = std::strtoll(argv[2], nullptr, 10);
  const double timeout_s = argc > 3 ? std::strtod(argv[3], nullptr) : 30.0;
  std::optional<Picture> like;
  if (const char* path = std::getenv("ZL_FIRST_PAINT_LIKE"); path != nullptr) {
    like = read_picture(path);
    if (!like) {
      std::fprintf(stderr, "cannot read the picture %s\n", path);
      XCloseDisplay(display);
      return 1;
    }
  }
  auto seen = std::make_unique<std::bitset<1 << 24>>();
  double likest = 0;
  const long long deadline = now_ns() + static_cast<long long>(timeout_s * 1e9);
  while (now_ns() < deadline) {
    const long long grab_start = now_ns();
    Window window = find_window(display, pid, pid_atom);
    XImage* image = window != None ? grab(display, window) : nullptr;
    if (image != nullptr) {
      bool content = false;
      if (like) {
        const double share = likeness(image, *like);
        likest = std::max(likest, share);
        content = share >= kLikeShare;
      } else {
        content = shows_content(image, *seen);
      }
      if (content) write_grab(image, std::getenv("ZL_FIRST_PAINT_GRAB"));
      XDestroyImage(image);
      if (content) {
        std::printf("%.0f\n", static_cast<double>(grab_start - start) / 1e6);
        XCloseDisplay(display);
        return 0;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  XCloseDisplay(display);
  std::fprintf(stderr, "no window of process %lu showed content in %.0f s", pid, timeout_s);
  if (like) std::fprintf(stderr, " (at most %.3f of it like the picture)", likest);
  std::fprintf(stderr, "\n");
  return 1;
}
