/*
 * Doubles the wait between attempts and words the final error.
 */
#include "install_manager/download_retry.hpp"

#include <algorithm>

namespace zl::install {

std::chrono::seconds retry_wait(int attempt) {
  // Attempt 3 gives 1 << 2, so 4 seconds; the clamp keeps the shift from going negative.
  const int exponent = std::clamp(attempt - 1, 0, 4);
  return std::chrono::seconds{1 << exponent};
}

std::string gave_up_text(std::string_view last_error) {
  return std::string(last_error) + " (gave up after " + std::to_string(kAttemptsPerSegment) +
         " attempts)";
}

}  // namespace zl::install
