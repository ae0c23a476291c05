/*
 * Divides by 1024 until the value drops below 1024, so 1536 bytes read "1.5 KiB".
 */
#include "install_manager/byte_size_text.hpp"

#include <array>
#include <cstdio>

namespace zl::install {

std::string byte_size_text(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  constexpr std::array<const char*, 5> kUnits{"KiB", "MiB", "GiB", "TiB", "PiB"};
  double value = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  // The bound on unit keeps the index inside kUnits: 2^60 bytes stay at "1024.0 PiB".
  while (value >= 1024.0 && unit + 1 < kUnits.size()) {
    value /= 1024.0;
    ++unit;
  }
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f %s", value, kUnits[unit]);
  return text.data();
}

}  // namespace zl::install
