#pragma once
// One segment task of a segmented download: takes the lowest piece nobody
// holds (download_pieces.hpp), fetches its bytes into the download's open
// file at the same offsets, in up to six attempts, then takes the next,
// until none is left; then it fetches the rest of a piece that lags far
// behind on its own connection, while one may still come to lag. The
// resume file gets every segment's position after every attempt. Shared by
// game installs and the launcher update.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "install_manager/download_client.hpp"
#include "install_manager/download_control.hpp"
#include "install_manager/download_file.hpp"
#include "install_manager/download_options.hpp"
#include "install_manager/download_pieces.hpp"
#include "model/result.hpp"

namespace zl::install {

struct SegmentJob {
  std::string id;              // download id (log lines)
  std::filesystem::path path;  // the target, for its resume file
  std::string url;
  std::shared_ptr<const DownloadClient> client;         // the download's client
  std::shared_ptr<std::atomic<std::uint64_t>> counter;  // bytes the whole download wrote
  // The download's pieces, shared by its segment tasks.
  std::shared_ptr<PieceBoard> pieces;
  // Shared by the segments of one download: set when a segment request was
  // answered with a whole body (a 2xx other than 206).
  std::shared_ptr<std::atomic<bool>> ranges_ignored;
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
  // The piece the task held when it stopped (file order), so the download
  // can answer with the failure furthest into the file whichever task met it.
  std::size_t piece = 0;
};

// Runs the task until no piece is left for it. Before each retry of a piece
// it logs the retry line (naming the piece's segment) to games.log and sleeps
// 1, 2, 4, 8 or 16 s through options.sleep_before_retry. A piece request must
// be answered with 206 and the requested Content-Range; another 2xx sets
// `ranges_ignored` and ends the task so (the other tasks too once they see
// the flag, before a chunk, while no bytes arrive and around a retry wait);
// anything else fails the attempt. Pause and cancel end it at once, without
// a retry. A task that ends other than done stops the handing out of pieces,
// so the others end with the piece they hold. Blocks its thread for the
// whole task; run it as a task of its own.
SegmentEnd download_segment(const SegmentJob& job, const DownloadOptions& options = {});

}  // namespace zl::install
