#pragma once
// The progress reports of a download: the downloading values of the
// install-progress payload, and their rate.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "model/progress_payloads.hpp"

namespace zl::install {

// Receives the reports, each an InstallProgress of the downloading phase
// {gameId, received, total, bytesPerSec}; called on the thread that runs
// run_download.
using DownloadProgressSink = std::function<void(const InstallProgress&)>;

// The downloading report of a download id.
InstallProgress downloading_progress(std::string_view id, std::uint64_t received,
                                     std::uint64_t total, std::uint64_t bytes_per_sec);

// Every report is at least this far apart.
inline constexpr std::chrono::milliseconds kProgressInterval{250};

// received / max(elapsed seconds, 0.001), truncated towards 0; the largest
// unsigned 64-bit value when the quotient does not fit, 0 when it is not a
// number.
std::uint64_t bytes_per_sec(std::uint64_t received, double elapsed_seconds);

}  // namespace zl::install
