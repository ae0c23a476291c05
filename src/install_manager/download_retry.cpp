#include "install_manager/download_retry.hpp"

#include <algorithm>

#include "install_manager/install_controls.hpp"

namespace zl::install {

std::chrono::seconds retry_wait(int attempt) {
  const int exponent = std::clamp(attempt - 1, 0, 4);
  return std::chrono::seconds{1 << exponent};
}

bool ends_segment_without_retry(std::string_view error_text) {
  return is_paused_marker(error_text) || is_cancelled_marker(error_text);
}

std::string gave_up_text(std::string_view last_error) {
  return std::string(last_error) + " (gave up after " + std::to_string(kAttemptsPerSegment) +
         " attempts)";
}

}  // namespace zl::install
