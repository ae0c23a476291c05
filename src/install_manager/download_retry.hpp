#pragma once
// The retry policy of one segment: six attempts, with a back-off of
// 1, 2, 4, 8 and 16 seconds before the five retries. Pure.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zl::install {

inline constexpr int kAttemptsPerSegment = 6;
inline constexpr int kRetriesPerSegment = kAttemptsPerSegment - 1;

// The wait before attempt k (k = 1 to 5): 2 to the power min(k - 1, 4) seconds.
std::chrono::seconds retry_wait(int attempt);

// "{last error} (gave up after 6 attempts)".
std::string gave_up_text(std::string_view last_error);

}  // namespace zl::install
