#pragma once
// The one downloader of the launcher, used by game installs (package and
// patch files) and by the launcher update (its release feed and installer).
//
// run_download takes a plan and a control token and answers a typed outcome.
// It first probes the url with "Range: bytes=0-0" (headers only). A 206
// answer for a file of 4,194,304 bytes or more gives a segmented download
// (unless the plan asks for one stream): the target is sized to its final
// length (its blocks reserved up front where the file system can), the
// ranges of its eight segments still to fetch are cut into pieces of up to
// 4 MiB, and up to eight segment tasks fetch them in parallel into the one
// open file, each taking the lowest piece nobody holds and retrying on its
// own (download_segment), so the file fills nearly in order. The resume file
// beside the target (its extension replaced by "parts") records, for each of
// the eight segments, how far it is written without a gap from its start; a
// later call resumes from there when the probe finds the same size and the
// file still has that length. Anything else is fetched as one stream from
// the start.
//
// Pause and cancel are states of the token (download_control.hpp), read by
// every segment and the single stream before each chunk and while no bytes
// arrive; both are seen within about a second. A paused segmented download
// keeps its file and resume file for the next call; a stopped single stream
// removes its partial file.
//
// A segment request answered with a whole body (a 2xx other than 206) means
// the server ignores ranges after all: the other segments stop, the resume
// file is removed, one single-stream line goes to games.log and the file is
// fetched as one stream from the start.
//
// The target is written only through the platform's file operations: opened
// without following a link and without waiting on a named pipe, and only
// when it is a regular file; a full disk or an I/O error while writing fails
// the attempt like a broken transfer ("cannot write download: {}").
//
// Progress: `progress` (may be empty) receives InstallProgress values of the
// downloading phase {gameId = plan.id, received, total, bytesPerSec} every
// 250 ms while segments run, plus one when the last segment ends within an
// interval (so even a fast download reports), on the calling thread;
// `received` never decreases and counts resumed bytes, except that the single
// stream started after ignored ranges counts again from 0. There is no final
// downloading report; with plan.sha256 a completed download ends with one
// verifying report, sent as soon as every byte is written (the digest's last
// part is read after it).
//
// Failure sentences (whole texts): "download failed: {}", "download failed:
// HTTP {code reason}", "cannot write download: {}", "cannot seek download:
// {}", "cannot size download: {}", "download interrupted: {}", "{} (gave up
// after 6 attempts)". Decisions go to games.log.
//
// Blocks the calling thread until the download ends. The segments are tasks
// of the runtime's worker pool; every wait (the segments' network waits and
// this call's wait for them) goes through block_in_place, so the caller may
// itself be a pool task and no number of downloads can use up the pool.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "install_manager/download_control.hpp"
#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "model/result.hpp"

namespace zl::install {

struct DownloadPlan {
  // Names the download in games.log and in progress reports: a game's
  // manifest id as the page sent it, "launcher", ...
  std::string id;
  std::string url;  // http or https
  // The announced size, used when the server tells none.
  std::uint64_t size = 0;
  // Take the file's SHA-256 while writing it (download_digest.hpp).
  bool sha256 = false;
  std::filesystem::path target;
  // False: one stream, even where the server takes ranges.
  bool segments = true;
  // The SHA-256 the file is published with (lower-case hexadecimal), kept in
  // the resume file: positions kept for another digest are not resumed.
  // Empty: unknown.
  std::string expected_sha256 = {};
};

struct DownloadOutcome {
  enum class Kind { completed, paused, cancelled, failed };
  Kind kind = Kind::failed;
  // Completed with plan.sha256: the file's SHA-256 (64 lower-case hexadecimal
  // digits); nullopt when it could not be taken, so the caller reads the file.
  std::optional<std::string> sha256;
  // Failed: the sentence (and the system's code where there is one).
  Error error;
  // Completed with plan.sha256: the verifying report went to the progress
  // sink once the last byte was written, before the digest's tail was read.
  bool verifying_reported = false;

  bool completed() const { return kind == Kind::completed; }
};

DownloadOutcome run_download(const DownloadPlan& plan, const DownloadControl& control,
                             const DownloadProgressSink& progress = {},
                             const DownloadOptions& options = {});

// The outcome as the install pipeline and the update answer it: success,
// paused_error(), cancelled_error() or the failure's sentence.
Status outcome_status(const DownloadOutcome& outcome);

}  // namespace zl::install
