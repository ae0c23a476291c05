#include "install_manager/downloader.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "core/runtime.hpp"
#include "install_manager/download_client.hpp"
#include "install_manager/download_digest.hpp"
#include "install_manager/download_file.hpp"
#include "install_manager/download_journal.hpp"
#include "install_manager/download_pieces.hpp"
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
using Kind = DownloadOutcome::Kind;

struct Download {
  const DownloadPlan& plan;
  const DownloadControl& control;
  std::shared_ptr<DownloadClient> client;
  const DownloadProgressSink& progress;
  const DownloadOptions& options;
};

DownloadOutcome failed(Error error) { return {Kind::failed, std::nullopt, std::move(error)}; }

struct PreparedFile {
  std::shared_ptr<DownloadFile> file;
  std::vector<std::uint64_t> done;  // the positions the segments start from
};

// Opens (creating when missing) the target and decides between resuming and
// a clean start.
Result<PreparedFile> prepare_segments(const Download& download, std::uint64_t size) {
  const std::filesystem::path& path = download.plan.target;
  const std::uint64_t count = segment_count(size);
  std::vector<std::uint64_t> done = load_segment_positions(path, size, count);
  const bool has_progress =
      std::any_of(done.begin(), done.end(), [](std::uint64_t entry) { return entry != 0; });
  bool resumable = resume_file_exists(path) && has_progress;
  if (resumable && resume_file_for_other_package(path, download.plan.expected_sha256)) {
    journal_line("download: " + download.plan.id +
                 " resume file is for another package; starting clean");
    resumable = false;
  }

  auto opened = DownloadFile::open_keeping(path);
  if (!opened) {
    return fail(download_text::cannot_write(opened.message()), opened.error().os_code);
  }
  auto file = std::make_shared<DownloadFile>(std::move(opened.value()));
  const std::uint64_t length = file_length_or_zero(path);
  if (resumable && length == size) return PreparedFile{std::move(file), std::move(done)};

  if (resumable) journal_line(download_text::starting_clean_line(download.plan.id, length, size));
  if (Status sized = file->reset_to_zeros(size); !sized) {
    return fail(download_text::cannot_size(sized.message()), sized.error().os_code);
  }
  // The file's blocks reserved up front, so the segments' scattered writes
  // need no allocation. Only a hint: where it fails, writing still allocates.
  // Only the announced size is reserved, and only when the server agrees
  // with it: a server's claim alone never takes disk space.
  if (download.plan.size != 0 && size == download.plan.size) {
    (void)platform::file_ops().reserve(path, size);
  }
  write_fresh_positions(path, size, count, download.plan.expected_sha256);
  return PreparedFile{std::move(file), std::vector<std::uint64_t>(count, 0)};
}

void report(const Download& download, std::uint64_t received, std::uint64_t total,
            Clock::time_point started) {
  if (!download.progress) return;
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
  download.progress(
      downloading_progress(download.plan.id, received, total, bytes_per_sec(received, elapsed)));
}

// With a digest asked for, every byte is in: what is left is checking the file,
// so the screen says so while the digest's last part is read.
void report_verifying(const Download& download) {
  if (download.progress && download.plan.sha256) {
    download.progress(InstallProgress{download.plan.id, InstallProgress::Verifying{}});
  }
}

DownloadOutcome single_stream(const Download& download, std::uint64_t size) {
  StreamDigest digest;
  const DownloadPlan& plan = download.plan;
  SingleStreamJob job{plan.id, plan.url,          plan.target,
                      size,    &download.control, plan.sha256 ? &digest : nullptr};
  StreamEnd end = download_single_stream(*download.client, job, download.progress);
  switch (end.kind) {
    case StreamEnd::Kind::done:
      report_verifying(download);
      return {Kind::completed, plan.sha256 ? digest.finish() : std::nullopt, {}, plan.sha256};
    case StreamEnd::Kind::paused:
      return {Kind::paused, std::nullopt, {}};
    case StreamEnd::Kind::cancelled:
      return {Kind::cancelled, std::nullopt, {}};
    case StreamEnd::Kind::failed:
      break;
  }
  return failed(std::move(end.error));
}

// A segment request answered with the whole body: the server ignores ranges
// after all, so the file is fetched again as one stream from the start.
DownloadOutcome single_stream_after_ignored_ranges(const Download& download, std::uint64_t size) {
  remove_resume_file(download.plan.target);
  journal_line(download_text::single_stream_line(
      download.plan.id, "server ignored Range for a segment request", size, download.plan.url));
  return single_stream(download, size);
}

// How the segments ended together: a pause wins, then ignored ranges, then
// the cancelled or failed end of the highest piece. Tasks take pieces in
// whatever order they get to them, so the task's own index says nothing.
struct SegmentsEnd {
  bool paused = false;
  std::optional<SegmentEnd> stopped;
};

SegmentsEnd gather(std::vector<SegmentEnd>& ends, const std::vector<Status>& tasks) {
  SegmentsEnd gathered;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (!tasks[i]) ends[i] = {SegmentEnd::Kind::failed, tasks[i].error()};
    switch (ends[i].kind) {
      case SegmentEnd::Kind::done:
      case SegmentEnd::Kind::ranges_ignored:
        break;
      case SegmentEnd::Kind::paused:
        gathered.paused = true;
        break;
      case SegmentEnd::Kind::cancelled:
      case SegmentEnd::Kind::failed:
        if (!gathered.stopped || ends[i].piece >= gathered.stopped->piece) {
          gathered.stopped = ends[i];
        }
        break;
    }
  }
  return gathered;
}

DownloadOutcome segmented(const Download& download, std::uint64_t size) {
  const DownloadPlan& plan = download.plan;
  journal_line(download_text::segments_line(kSegmentCount, plan.id, size));
  auto prepared = prepare_segments(download, size);
  if (!prepared) return failed(prepared.error());
  const std::shared_ptr<DownloadFile> file = prepared->file;
  const std::vector<std::uint64_t>& done = prepared->done;

  auto counter = std::make_shared<std::atomic<std::uint64_t>>(bytes_already_present(size, done));
  auto ranges_ignored = std::make_shared<std::atomic<bool>>(false);
  auto pieces = std::make_shared<PieceBoard>(size, done);
  // Its reading job is stopped on every way out: finish(), abandon() or the
  // destructor.
  const auto digest = plan.sha256
                          ? std::make_shared<PrefixDigest>(
                                plan.target, size, [pieces] { return pieces->written_prefix(); })
                          : nullptr;
  // One task per piece up to eight; each takes the next piece when its own
  // is done.
  const std::size_t task_count =
      std::min<std::size_t>(pieces->piece_count(), static_cast<std::size_t>(kSegmentCount));
  std::vector<SegmentEnd> ends(task_count);
  DownloadTaskGroup tasks;
  for (std::size_t i = 0; i < task_count; ++i) {
    SegmentJob job{plan.id,        plan.target,       plan.url, download.client, counter, pieces,
                   ranges_ignored, &download.control, file};
    tasks.spawn([job = std::move(job), &options = download.options, &end = ends[i]] {
      end = download_segment(job, options);
      return Status{};
    });
  }
  const Clock::time_point started = Clock::now();

  // Wakes early when the last task ends, so a finished download does not sit
  // out the rest of an interval; every wait that began with a task running
  // ends with a report, the shortened last one too, so a download faster
  // than one interval still reports.
  core::runtime().block_in_place([&] {
    while (!tasks.all_finished()) {
      const bool finished = tasks.wait_all_for(kProgressInterval);
      report(download, counter->load(), size, started);
      if (finished) break;
    }
  });

  const SegmentsEnd end = gather(ends, tasks.join_all());
  Status closed = file->close();
  const bool whole = !end.paused && !end.stopped && !ranges_ignored->load();
  if (digest && !whole) digest->abandon();
  if (end.paused) return {Kind::paused, std::nullopt, {}};
  if (ranges_ignored->load()) return single_stream_after_ignored_ranges(download, size);
  if (end.stopped) {
    const bool cancelled = end.stopped->kind == SegmentEnd::Kind::cancelled;
    const std::string text = cancelled ? std::string(kCancelledMarker) : end.stopped->error.message;
    journal_line(download_text::failed_line(plan.id, text, plan.target.string()));
    if (cancelled) return {Kind::cancelled, std::nullopt, {}};
    return failed(end.stopped->error);
  }
  if (!closed) {
    if (digest) digest->abandon();
    return failed(fail(download_text::cannot_write(closed.message()), closed.error().os_code));
  }
  remove_resume_file(plan.target);
  report_verifying(download);
  return {Kind::completed, digest ? digest->finish() : std::nullopt, {}, plan.sha256};
}

}  // namespace

DownloadOutcome run_download(const DownloadPlan& plan, const DownloadControl& control,
                             const DownloadProgressSink& progress, const DownloadOptions& options) {
  Download download{plan, control, DownloadClient::create(options.stall_window, options.https_only),
                    progress, options};
  const ProbeDecision decision = probe_range(*download.client, plan.url, plan.size);
  if (decision.segmented && plan.segments) return segmented(download, decision.size);

  const std::string reason = decision.segmented ? "one stream planned" : decision.reason;
  journal_line(download_text::single_stream_line(plan.id, reason, decision.size, plan.url));
  return single_stream(download, decision.size);
}

Status outcome_status(const DownloadOutcome& outcome) {
  switch (outcome.kind) {
    case Kind::completed:
      return {};
    case Kind::paused:
      return paused_error();
    case Kind::cancelled:
      return cancelled_error();
    case Kind::failed:
      break;
  }
  return outcome.error;
}

}  // namespace zl::install
