#pragma once
// The default window icon: 32 x 32 pixels, RGBA with 8 bits per channel,
// rows from top to bottom (4,096 bytes). Also shown by the tray.

#include <cstdint>
#include <vector>

namespace zl::config {

struct Icon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

Icon default_window_icon();

}  // namespace zl::config
