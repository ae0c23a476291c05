/*
 * Downloads one file, as parallel segments or as a single stream, depending on what a probe of the
 * url finds. The segmented way prepares the file and its start positions, spawns one task per
 * planned range, reports progress from the calling thread while they run, and then joins them all
 * to settle the result. If a segment finds that the server ignores ranges, the same call falls
 * back to the single stream. Both public functions share this path and differ only in whether a
 * digest is computed on the way.
 */
#include "install_manager/download_package.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "core/runtime.hpp"
#include "install_manager/download_client.hpp"
#include "install_manager/download_file.hpp"
#include "install_manager/download_journal.hpp"
#include "install_manager/download_plan.hpp"
#include "install_manager/download_probe.hpp"
#include "install_manager/download_segment.hpp"
#include "install_manager/download_single_stream.hpp"
#include "install_manager/download_task_group.hpp"
#include "install_manager/download_texts.hpp"
#include "install_manager/install_controls.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

using Clock = std::chrono::steady_clock;

// What one call passes to its helpers. `progress` and `options` are references to the caller's
// objects, so a Download must not outlive the call that made it.
struct Download {
  std::string id;
  std::string url;
  std::filesystem::path path;
  std::shared_ptr<DownloadClient> client;
  const DownloadProgressSink& progress;
  const DownloadOptions& options;
  bool hashed = false;  // hash the file while writing it
};

// Opens (creating when missing) the destination and decides between resuming
// and a clean start; answers the positions the segments start from.
Result<std::vector<std::uint64_t>> prepare_segments(const Download& download, std::uint64_t size) {
  const std::uint64_t count = segment_count(size);
  std::vector<std::uint64_t> done = load_segment_positions(download.path, size, count);
  const bool has_progress =
      std::any_of(done.begin(), done.end(), [](std::uint64_t entry) { return entry != 0; });
  // Both are needed: a state holding only zeros has nothing to resume, and without a resume file
  // there are no saved positions to trust.
  const bool resumable = resume_file_exists(download.path) && has_progress;

  // Comes before the length is taken, so a missing file exists by then with length 0 and fails the
  // size comparison below.
  if (Status created = create_keeping_content(download.path); !created) {
    return fail(download_text::cannot_write(created.message()));
  }
  const std::uint64_t length = file_length_or_zero(download.path);
  // With a size of 8,000,000 and saved progress, a file of 8,000,000 bytes resumes, while one of
  // 6,000,000 is logged and started clean: positions saved for a full-length file say nothing
  // reliable about a shorter one.
  if (resumable && length == size) return done;

  // Logged only when saved progress is given up; a first download starts clean without this line.
  if (resumable) journal_line(download_text::starting_clean_line(download.id, length, size));
  if (Status sized = reset_to_zeros(download.path, size); !sized) {
    return fail(download_text::cannot_size(sized.message()));
  }
  // The file's blocks reserved up front, so the segments' scattered writes
  // need no allocation. Only a hint: where it fails, writing still allocates.
  (void)platform::file_ops().reserve(download.path, size);
  write_fresh_positions(download.path, size, count);
  return std::vector<std::uint64_t>(count, 0);
}

void report(const Download& download, std::uint64_t received, std::uint64_t total,
            Clock::time_point started) {
  // Calling an empty std::function would throw, so a caller that wants no progress is served here.
  if (!download.progress) return;
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
  download.progress(
      downloading_progress(download.id, received, total, bytes_per_sec(received, elapsed)));
}

// The digest lives on this stack frame and the job only borrows its address, or gets null when no
// hash is wanted. It is finished only after the stream has succeeded.
Result<DownloadedFile> single_stream(const Download& download, std::uint64_t size) {
  StreamDigest digest;
  SingleStreamJob job{download.id, download.url, download.path, size,
                      download.hashed ? &digest : nullptr};
  if (Status done = download_single_stream(*download.client, job, download.progress); !done) {
    return done.error();
  }
  return DownloadedFile{download.hashed ? digest.finish() : std::nullopt};
}

// A segment request answered with the whole body: the server ignores ranges
// after all, so the file is fetched again as one stream from the start.
Result<DownloadedFile> single_stream_after_ignored_ranges(const Download& download,
                                                          std::uint64_t size) {
  // The saved positions belong to the segmented attempt; left in place, a later call could resume
  // from them although the file has since been rewritten as one stream.
  remove_resume_file(download.path);
  journal_line(download_text::single_stream_line(
      download.id, "server ignored Range for a segment request", size, download.url));
  return single_stream(download, size);
}

Result<DownloadedFile> segmented(const Download& download, std::uint64_t size) {
  journal_line(download_text::segments_line(kSegmentCount, download.id, size));
  auto prepared = prepare_segments(download, size);
  if (!prepared) return prepared.error();
  const std::vector<std::uint64_t>& done = prepared.value();

  // Starts at the bytes kept from an earlier run, so that progress includes them. The tasks share
  // ownership of this counter and of the flag below.
  auto counter = std::make_shared<std::atomic<std::uint64_t>>(bytes_already_present(size, done));
  auto ranges_ignored = std::make_shared<std::atomic<bool>>(false);
  const std::vector<SegmentRange> ranges = plan_segments(size, done);
  // Its reading job is stopped on every way out: finish(), abandon() or the
  // destructor.
  const auto digest =
      download.hashed ? std::make_shared<PrefixDigest>(download.path, size, ranges) : nullptr;
  DownloadTaskGroup tasks;
  for (const SegmentRange& range : ranges) {
    SegmentJob job{download.id, download.path, download.url, download.client, counter,
                   range.first, range.index,   range.last,   ranges_ignored,  digest};
    // The job is moved into the task, but the options are captured by reference, so they must stay
    // alive until the tasks are joined.
    tasks.spawn([job = std::move(job), &options = download.options] {
      return download_segment(job, options);
    });
  }
  const Clock::time_point started = Clock::now();

  // Wakes early when the last task ends, so a finished download does not sit
  // out the rest of an interval; every wait that began with a task running
  // ends with a report, the shortened last one too, so a download faster
  // than one interval still reports.
  core::runtime().block_in_place([&] {
    while (!tasks.all_finished()) {
      // True once all tasks have ended. The report comes before the break, so the final interval
      // is counted too.
      const bool finished = tasks.wait_all_for(kProgressInterval);
      report(download, counter->load(), size, started);
      if (finished) break;
    }
  });

  bool paused = false;
  std::optional<std::string> error;
  // Every result is looked at before deciding, because segments can end differently. When several
  // fail, the last error in the list is the one kept.
  for (const Status& result : tasks.join_all()) {
    if (result) continue;
    if (is_paused_marker(result.message())) {
      paused = true;
    } else {
      error = result.message();
    }
  }
  // The reading job must end before the single stream rewrites the file under it. finish() would
  // be wrong here as well, since it takes the whole file as written.
  if (digest && (paused || error || ranges_ignored->load())) digest->abandon();
  // The order of these checks decides the outcome: a pause wins over ignored ranges, and ignored
  // ranges win over an error, so a segment's error does not prevent the fallback. Returning here
  // leaves the resume file in place for the next call.
  if (paused) return fail(std::string(kPausedMarker));
  if (ranges_ignored->load()) return single_stream_after_ignored_ranges(download, size);
  if (error) {
    journal_line(download_text::failed_line(download.id, *error, download.path.string()));
    return fail(*error);
  }
  // Removed only after every segment has succeeded; the error return above keeps it, so a later
  // call may still resume.
  remove_resume_file(download.path);
  // finish() waits while the job hashes what is left. A missing digest does not fail the download.
  return DownloadedFile{digest ? digest->finish() : std::nullopt};
}

Result<DownloadedFile> download(std::string_view id, const std::string& url,
                                const std::filesystem::path& destination,
                                std::uint64_t expected_size, const DownloadProgressSink& progress,
                                const DownloadOptions& options, bool hashed) {
  Download download{
      std::string(id), url,
      destination,     DownloadClient::create(options.stall_window, options.https_only),
      progress,        options,
      hashed};
  // The size the probe settled on, not `expected_size`, is used from here on by both ways of
  // downloading.
  const ProbeDecision decision = probe_range(*download.client, url, expected_size);
  if (decision.segmented) return segmented(download, decision.size);

  journal_line(download_text::single_stream_line(download.id, decision.reason, decision.size, url));
  return single_stream(download, decision.size);
}

}  // namespace

Status download_package(std::string_view id, const std::string& url,
                        const std::filesystem::path& destination, std::uint64_t expected_size,
                        const DownloadProgressSink& progress, const DownloadOptions& options) {
  // Runs without hashing, so the result holds no digest and only success or the error is passed
  // on.
  auto downloaded = download(id, url, destination, expected_size, progress, options, false);
  if (!downloaded) return downloaded.error();
  return {};
}

Result<DownloadedFile> download_package_hashed(std::string_view id, const std::string& url,
                                               const std::filesystem::path& destination,
                                               std::uint64_t expected_size,
                                               const DownloadProgressSink& progress,
                                               const DownloadOptions& options) {
  // Success does not promise a digest: the caller must check `sha256` before using it.
  return download(id, url, destination, expected_size, progress, options, true);
}

}  // namespace zl::install
