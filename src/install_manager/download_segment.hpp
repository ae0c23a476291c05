#pragma once
// One segment of a segmented download: fetches the bytes start..end
// (inclusive) of the url into the destination at the same offsets, in up to
// six attempts, recording its position in the resume file after every
// attempt. Shared by game installs and the launcher update.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "install_manager/download_client.hpp"
#include "install_manager/download_digest.hpp"
#include "install_manager/download_options.hpp"
#include "model/result.hpp"

namespace zl::install {

// The answer of a segment that found the server ignoring ranges (or saw
// another segment find so); never shown, the download switches to a single
// stream instead.
inline constexpr std::string_view kRangesIgnoredMarker = "__zolvex_ranges_ignored__";

struct SegmentJob {
  std::string id;              // download id (log lines, pause and cancel marks)
  std::filesystem::path path;  // destination; exists with its final length
  std::string url;
  std::shared_ptr<const DownloadClient> client;         // the download's client
  std::shared_ptr<std::atomic<std::uint64_t>> counter;  // bytes received by the whole download
  std::uint64_t start = 0;                              // first offset still to fetch
  std::uint64_t index = 0;                              // segment number, 0 to 7
  std::uint64_t end = 0;                                // last offset of the segment, inclusive
  // Shared by the segments of one download: set when a segment request was
  // answered with a whole body (a 2xx other than 206).
  std::shared_ptr<std::atomic<bool>> ranges_ignored;
  // Told this segment's position after every write (may be empty).
  std::shared_ptr<PrefixDigest> digest;
};

// Runs the segment to its end. Answers success, "Cancelled.",
// "__zolvex_paused__", kRangesIgnoredMarker or "{last error} (gave up after 6
// attempts)". Before each retry it logs the retry line to games.log and
// sleeps 1, 2, 4, 8 or 16 s through options.sleep_before_retry. A segment
// request must be answered with 206 and the requested Content-Range; another
// 2xx sets `ranges_ignored` and ends the segment with kRangesIgnoredMarker
// (so do the other segments once they see the flag, before a chunk, while no
// bytes arrive and around a retry wait); anything else fails the attempt.
// Blocks its thread for the whole segment; run it as a task of its own.
Status download_segment(const SegmentJob& job, const DownloadOptions& options = {});

}  // namespace zl::install
