#pragma once
// The progress reports of a download: the downloading values of the
// install-progress payload, and their rate.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace zl::install {

// One report: {gameId, received, total, bytesPerSec} of the downloading phase.
struct DownloadProgress {
  std::string game_id;
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  std::uint64_t bytes_per_sec = 0;
  bool operator==(const DownloadProgress&) const = default;
};

// Receives the reports; called from the downloading thread.
using DownloadProgressSink = std::function<void(const DownloadProgress&)>;

// Every report is at least this far apart.
inline constexpr std::chrono::milliseconds kProgressInterval{250};

// received / max(elapsed seconds, 0.001), truncated towards 0; the largest
// unsigned 64-bit value when the quotient does not fit, 0 when it is not a
// number.
std::uint64_t bytes_per_sec(std::uint64_t received, double elapsed_seconds);

}  // namespace zl::install
