#pragma once
// download_package: the one downloader of the launcher, used by game installs
// (package and patch files) and by the launcher update.
//
// It first probes the url with "Range: bytes=0-0" (headers only). A 206 answer
// for a file of 4,194,304 bytes or more gives a segmented download: the
// destination is sized to its final length (its blocks reserved up front
// where the file system can) and eight segment tasks fetch their ranges in
// parallel, each retrying on its own (download_segment) and
// recording its position in the resume file beside the destination (its
// extension replaced by "parts"); a later call resumes from there when the
// probe finds the same size and the file still has that length. Anything else
// is fetched as one stream from the start.
//
// Pause and cancel: the download stops with "__zolvex_paused__" when `id` is
// marked paused (install_controls.hpp) and with "Cancelled." when it is marked
// cancelled; both are seen within about a second, also while no bytes arrive.
// A paused segmented download keeps its file and resume file for the next
// call; a stopped single stream removes its partial file.
//
// A segment request answered with a whole body (a 2xx other than 206) means
// the server ignores ranges after all: the other segments stop, the resume
// file is removed, one single-stream line goes to games.log and the file is
// fetched as one stream from the start.
//
// Progress: `progress` (may be empty) receives InstallProgress values of the
// downloading phase {gameId = id, received, total, bytesPerSec} every 250 ms
// while segments run, plus one when the last segment ends within an interval
// (so even a fast download reports), on the calling thread; `received` never
// decreases and counts resumed bytes, except that the single stream started
// after ignored ranges counts again from 0. There is no final report.
//
// Errors (whole texts): "download failed: {}", "download failed: HTTP {code
// reason}", "cannot write download: {}", "cannot seek download: {}", "cannot
// size download: {}", "download interrupted: {}", "download task failed: {}",
// "{} (gave up after 6 attempts)", "Cancelled.", "__zolvex_paused__".
// Decisions go to games.log.
//
// Blocks the calling thread until the download ends. The segments are tasks
// of the runtime's worker pool; every wait (the segments' network waits and
// this call's wait for them) goes through block_in_place, so the caller may
// itself be a pool task and no number of downloads can use up the pool.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "model/result.hpp"

namespace zl::install {

// id: the download id (a game's manifest id as the page sent it, or
// "launcher"); url: http or https; destination: the file to write;
// expected_size: the announced size, used when the server tells none.
Status download_package(std::string_view id, const std::string& url,
                        const std::filesystem::path& destination, std::uint64_t expected_size,
                        const DownloadProgressSink& progress, const DownloadOptions& options = {});

struct DownloadedFile {
  // The file's SHA-256 (64 lower-case hexadecimal digits) as computed while
  // it was written (download_digest.hpp); nullopt when that could not be
  // done, so the caller reads the file instead.
  std::optional<std::string> sha256;
};

// download_package, hashing the file while it downloads. A single stream
// hashes its bytes as it writes them; a segmented download hashes the
// file's gap-free prefix as the segments write it and the rest right after
// the last segment ends; the single stream that follows ignored ranges
// hashes from its own start.
Result<DownloadedFile> download_package_hashed(std::string_view id, const std::string& url,
                                               const std::filesystem::path& destination,
                                               std::uint64_t expected_size,
                                               const DownloadProgressSink& progress,
                                               const DownloadOptions& options = {});

}  // namespace zl::install
