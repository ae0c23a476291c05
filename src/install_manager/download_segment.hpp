#pragma once
// One segment of a segmented download: fetches the bytes start..end
// (inclusive) of the url into the download's open file at the same offsets,
// in up to six attempts, recording its position in the resume file after
// every attempt. Shared by game installs and the launcher update.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "install_manager/download_client.hpp"
#include "install_manager/download_control.hpp"
#include "install_manager/download_digest.hpp"
#include "install_manager/download_file.hpp"
#include "install_manager/download_options.hpp"
#include "model/result.hpp"

namespace zl::install {

struct SegmentJob {
  std::string id;              // download id (log lines)
  std::filesystem::path path;  // the target, for its resume file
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
  // The download's token and its open target (which has its final length).
  const DownloadControl* control = nullptr;
  std::shared_ptr<const DownloadFile> file;
};

struct SegmentEnd {
  // ranges_ignored: the server answered a segment request with a whole body
  // (or another segment found so); the download switches to a single stream.
  enum class Kind { done, paused, cancelled, ranges_ignored, failed };
  Kind kind = Kind::done;
  Error error;  // failed: "{last error} (gave up after 6 attempts)"
};

// Runs the segment to its end. Before each retry it logs the retry line to
// games.log and sleeps 1, 2, 4, 8 or 16 s through options.sleep_before_retry.
// A segment request must be answered with 206 and the requested
// Content-Range; another 2xx sets `ranges_ignored` and ends the segment so
// (the other segments too once they see the flag, before a chunk, while no
// bytes arrive and around a retry wait); anything else fails the attempt.
// Pause and cancel end it at once, without a retry. Blocks its thread for the
// whole segment; run it as a task of its own.
SegmentEnd download_segment(const SegmentJob& job, const DownloadOptions& options = {});

}  // namespace zl::install
