#include "install_manager/download_segment.hpp"

#include <optional>

#include "install_manager/download_file.hpp"
#include "install_manager/download_http_status.hpp"
#include "install_manager/download_journal.hpp"
#include "install_manager/download_outcome.hpp"
#include "install_manager/download_response_head.hpp"
#include "install_manager/download_retry.hpp"
#include "install_manager/download_texts.hpp"
#include "install_manager/download_transfer.hpp"
#include "install_manager/install_controls.hpp"

namespace zl::install {
namespace {

std::string range_text(std::uint64_t first, std::uint64_t last) {
  return std::to_string(first) + "-" + std::to_string(last);
}

// The answer to a segment request must be exactly the requested range.
Status check_segment_answer(const ResponseHead& head, std::uint64_t first, std::uint64_t last) {
  if (head.status < 200 || head.status > 299)
    return fail(download_text::failed("HTTP " + http_status_text(head.status)));
  if (head.status != 206) return fail(std::string(kRangesIgnoredMarker));
  const auto range = head.content_range ? parse_content_range(*head.content_range) : std::nullopt;
  if (!range || range->first != first || range->last != last) {
    return fail(download_text::failed("server answered range \"" + head.content_range.value_or("") +
                                      "\" instead of bytes " + range_text(first, last)));
  }
  return {};
}

class SegmentRun {
 public:
  SegmentRun(const SegmentJob& job, const DownloadOptions& options)
      : job_(job), options_(options), position_(job.start) {}

  Status run() {
    std::string last_error;
    for (int attempt = 0; attempt < kAttemptsPerSegment; ++attempt) {
      if (attempt >= 1) {
        if (ranges_ignored()) return fail(std::string(kRangesIgnoredMarker));
        const auto wait = retry_wait(attempt);
        journal_line(download_text::retry_line(job_.id, job_.index, attempt, kRetriesPerSegment,
                                               wait.count(), last_error));
        options_.sleep_before_retry(wait);
        if (ranges_ignored()) return fail(std::string(kRangesIgnoredMarker));
        if (is_cancelled(job_.id)) return fail(std::string(kCancelledMarker));
        if (is_paused(job_.id)) {
          save_position();
          return fail(std::string(kPausedMarker));
        }
      }
      if (position_ > job_.end) return {};
      Status outcome = attempt_once();
      save_position();
      if (outcome) return outcome;
      if (outcome.message() == kRangesIgnoredMarker) {
        if (job_.ranges_ignored) job_.ranges_ignored->store(true);
        return outcome;
      }
      if (ends_segment_without_retry(outcome.message())) return outcome;
      last_error = outcome.message();
    }
    return fail(gave_up_text(last_error));
  }

 private:
  bool ranges_ignored() const { return job_.ranges_ignored && job_.ranges_ignored->load(); }

  // Pause, cancel and the other segments' finding that ranges are ignored,
  // as checked before each chunk and while no bytes arrive.
  Status check_marks() {
    if (ranges_ignored()) return fail(std::string(kRangesIgnoredMarker));
    if (is_cancelled(job_.id)) return fail(std::string(kCancelledMarker));
    if (is_paused(job_.id)) {
      save_position();
      return fail(std::string(kPausedMarker));
    }
    return {};
  }

  Status attempt_once() {
    if (!handle_) handle_ = job_.client->new_handle();
    if (!handle_) return fail(download_text::failed("cannot create an HTTP handle"));
    std::optional<DownloadFile> file;
    TransferHooks hooks;
    hooks.on_head = [&](const ResponseHead& head) -> Status {
      if (Status answer = check_segment_answer(head, position_, job_.end); !answer) return answer;
      auto opened = DownloadFile::open_existing(job_.path);
      if (!opened) return fail(download_text::cannot_write(opened.message()));
      if (Status sought = opened->seek(position_); !sought)
        return fail(download_text::cannot_seek(sought.message()));
      file.emplace(std::move(opened.value()));
      return {};
    };
    hooks.on_chunk = [&](std::string_view chunk) -> Status {
      if (Status marks = check_marks(); !marks) return marks;
      if (Status written = file->write_all(chunk); !written)
        return fail(download_text::cannot_write(written.message()));
      position_ += chunk.size();
      if (job_.digest) job_.digest->advance(job_.index, position_);
      job_.counter->fetch_add(chunk.size(), std::memory_order_relaxed);
      return {};
    };
    hooks.on_check = [&] { return check_marks(); };

    const TransferOutcome outcome =
        run_transfer(handle_.get(), job_.url, range_text(position_, job_.end), hooks);
    Status closed = file ? file->close() : Status{};
    return transfer_status(outcome, closed);
  }

  void save_position() { record_segment_position(job_.path, job_.index, position_); }

  const SegmentJob& job_;
  const DownloadOptions& options_;
  std::uint64_t position_;
  core::CurlEasy handle_;
};

}  // namespace

Status download_segment(const SegmentJob& job, const DownloadOptions& options) {
  SegmentRun run(job, options);
  return run.run();
}

}  // namespace zl::install
