#include "config/default_icon.hpp"

#include <algorithm>
#include <cmath>

namespace zl::config {

namespace {

constexpr int kSize = 32;

// Coverage of a rounded square of the whole icon, radius 7.
double square_coverage(double x, double y) {
  const double r = 7.0, lo = r, hi = kSize - r;
  const double cx = std::clamp(x, lo, hi), cy = std::clamp(y, lo, hi);
  const double d = std::hypot(x - cx, y - cy);
  return std::clamp(r + 0.5 - d, 0.0, 1.0);
}

// Distance from (x, y) to the segment (ax, ay)-(bx, by).
double segment_distance(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// Coverage of the "Z" mark: three strokes, 2.6 px wide.
double mark_coverage(double x, double y) {
  const double d =
      std::min({segment_distance(x, y, 10, 10, 22, 10), segment_distance(x, y, 22, 10, 10, 22),
                segment_distance(x, y, 10, 22, 22, 22)});
  return std::clamp(1.8 - d, 0.0, 1.0);
}

}  // namespace

Icon default_window_icon() {
  Icon icon{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
  for (int row = 0; row < kSize; ++row) {
    for (int col = 0; col < kSize; ++col) {
      const double x = col + 0.5, y = row + 0.5;
      const double t = (x + y) / (2.0 * kSize);  // diagonal gradient, violet to teal
      double r = 124 + (40 - 124) * t, g = 92 + (200 - 92) * t, b = 255 + (190 - 255) * t;
      const double m = mark_coverage(x, y);
      r += (255 - r) * m;
      g += (255 - g) * m;
      b += (255 - b) * m;
      auto* px = &icon.rgba[static_cast<std::size_t>((row * kSize + col) * 4)];
      px[0] = static_cast<std::uint8_t>(std::lround(r));
      px[1] = static_cast<std::uint8_t>(std::lround(g));
      px[2] = static_cast<std::uint8_t>(std::lround(b));
      px[3] = static_cast<std::uint8_t>(std::lround(255 * square_coverage(x, y)));
    }
  }
  return icon;
}

}  // namespace zl::config
