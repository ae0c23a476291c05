/*
 * Computes the download rate and packs it with the byte counts into a progress report.
 */
#include "install_manager/download_progress.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zl::install {

std::uint64_t bytes_per_sec(std::uint64_t received, double elapsed_seconds) {
  // The floor avoids a division by zero: 500 bytes in 0 seconds count as 500000 per second.
  const double rate = static_cast<double>(received) / std::max(elapsed_seconds, 0.001);
  if (std::isnan(rate) || rate <= 0.0) return 0;
  // 2^64 is exactly representable; anything at or above it does not fit.
  constexpr double kLimit = 18446744073709551616.0;
  // Converting a double that does not fit the integer type is undefined behaviour, so this check
  // must precede the cast.
  if (rate >= kLimit) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(rate);
}

InstallProgress downloading_progress(std::string_view id, std::uint64_t received,
                                     std::uint64_t total, std::uint64_t bytes_per_sec) {
  return InstallProgress{std::string(id),
                         InstallProgress::Downloading{received, total, bytes_per_sec}};
}

}  // namespace zl::install
