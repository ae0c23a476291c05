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

namespace zl::install {
namespace {

using Clock = std::chrono::steady_clock;

struct Download {
  std::string id;
  std::string url;
  std::filesystem::path path;
  std::shared_ptr<DownloadClient> client;
  const DownloadProgressSink& progress;
  const DownloadOptions& options;
};

// Opens (creating when missing) the destination and decides between resuming
// and a clean start; answers the positions the segments start from.
Result<std::vector<std::uint64_t>> prepare_segments(const Download& download, std::uint64_t size) {
  const std::uint64_t count = segment_count(size);
  std::vector<std::uint64_t> done = load_segment_positions(download.path, size, count);
  const bool has_progress =
      std::any_of(done.begin(), done.end(), [](std::uint64_t entry) { return entry != 0; });
  const bool resumable = resume_file_exists(download.path) && has_progress;

  if (Status created = create_keeping_content(download.path); !created) {
    return fail(download_text::cannot_write(created.message()));
  }
  const std::uint64_t length = file_length_or_zero(download.path);
  if (resumable && length == size) return done;

  if (resumable) journal_line(download_text::starting_clean_line(download.id, length, size));
  if (Status sized = reset_to_zeros(download.path, size); !sized) {
    return fail(download_text::cannot_size(sized.message()));
  }
  write_fresh_positions(download.path, size, count);
  return std::vector<std::uint64_t>(count, 0);
}

void report(const Download& download, std::uint64_t received, std::uint64_t total,
            Clock::time_point started) {
  if (!download.progress) return;
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
  download.progress(
      downloading_progress(download.id, received, total, bytes_per_sec(received, elapsed)));
}

Status segmented(const Download& download, std::uint64_t size) {
  journal_line(download_text::segments_line(kSegmentCount, download.id, size));
  auto prepared = prepare_segments(download, size);
  if (!prepared) return prepared.error();
  const std::vector<std::uint64_t>& done = prepared.value();

  auto counter = std::make_shared<std::atomic<std::uint64_t>>(bytes_already_present(size, done));
  DownloadTaskGroup tasks;
  for (const SegmentRange& range : plan_segments(size, done)) {
    SegmentJob job{download.id, download.path, download.url, download.client,
                   counter,     range.first,   range.index,  range.last};
    tasks.spawn([job = std::move(job), &options = download.options] {
      return download_segment(job, options);
    });
  }
  const Clock::time_point started = Clock::now();

  // Wakes early when the last task ends, so a finished download does not sit
  // out the rest of an interval; the interval between reports stays 250 ms.
  core::runtime().block_in_place([&] {
    while (!tasks.all_finished()) {
      if (tasks.wait_all_for(kProgressInterval)) break;
      report(download, counter->load(), size, started);
    }
  });

  bool paused = false;
  std::optional<std::string> error;
  for (const Status& result : tasks.join_all()) {
    if (result) continue;
    if (is_paused_marker(result.message())) {
      paused = true;
    } else {
      error = result.message();
    }
  }
  if (paused) return fail(std::string(kPausedMarker));
  if (error) {
    journal_line(download_text::failed_line(download.id, *error, download.path.string()));
    return fail(*error);
  }
  remove_resume_file(download.path);
  return {};
}

}  // namespace

Status download_package(std::string_view id, const std::string& url,
                        const std::filesystem::path& destination, std::uint64_t expected_size,
                        const DownloadProgressSink& progress, const DownloadOptions& options) {
  Download download{
      std::string(id), url,
      destination,     DownloadClient::create(options.stall_window, options.https_only),
      progress,        options};
  const ProbeDecision decision = probe_range(*download.client, url, expected_size);
  if (decision.segmented) return segmented(download, decision.size);

  journal_line(download_text::single_stream_line(download.id, decision.reason, decision.size, url));
  return download_single_stream(
      *download.client, SingleStreamJob{download.id, url, destination, decision.size}, progress);
}

}  // namespace zl::install
