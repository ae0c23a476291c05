#pragma once
// The single-stream download: one GET without Range, written from the start
// of the target. Used when the server ignores ranges or the file is below
// the segmenting threshold.

#include <cstdint>
#include <filesystem>
#include <string>

#include "install_manager/download_client.hpp"
#include "install_manager/download_control.hpp"
#include "install_manager/download_digest.hpp"
#include "install_manager/download_progress.hpp"
#include "model/result.hpp"

namespace zl::install {

struct SingleStreamJob {
  std::string id;
  std::string url;
  std::filesystem::path path;
  std::uint64_t size = 0;  // total when the answer has no Content-Length
  const DownloadControl* control = nullptr;
  // Hashes the bytes as they are written (may be null).
  StreamDigest* digest = nullptr;
};

struct StreamEnd {
  enum class Kind { done, paused, cancelled, failed };
  Kind kind = Kind::done;
  Error error;  // failed
};

// Fetches the whole body into the target (created or truncated once the
// answer's headers are in). Pause and cancel remove the partial file. A body
// shorter than its Content-Length fails. Progress at most every 250 ms.
StreamEnd download_single_stream(const DownloadClient& client, const SingleStreamJob& job,
                                 const DownloadProgressSink& progress);

}  // namespace zl::install
