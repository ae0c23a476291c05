#include "install_manager/download_segment.hpp"

#include <chrono>
#include <optional>

#include "install_manager/download_http_status.hpp"
#include "install_manager/download_journal.hpp"
#include "install_manager/download_response_head.hpp"
#include "install_manager/download_retry.hpp"
#include "install_manager/download_texts.hpp"
#include "install_manager/download_transfer.hpp"
#include "install_manager/transfer_status.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

using Kind = SegmentEnd::Kind;

std::string range_text(std::uint64_t first, std::uint64_t last) {
  return std::to_string(first) + "-" + std::to_string(last);
}

// Ends a hook's transfer; the reason is kept beside it, never in the text.
Status stopped() { return fail("segment stopped"); }

class SegmentRun {
 public:
  SegmentRun(const SegmentJob& job, const DownloadOptions& options)
      : job_(job), options_(options), position_(job.start) {}

  SegmentEnd run() {
    Error last_error;
    for (int attempt = 0; attempt < kAttemptsPerSegment; ++attempt) {
      if (attempt >= 1) {
        if (ranges_ignored()) return {Kind::ranges_ignored, {}};
        const auto wait = retry_wait(attempt);
        journal_line(download_text::retry_line(job_.id, job_.index, attempt, kRetriesPerSegment,
                                               wait.count(), last_error.message));
        options_.sleep_before_retry(wait);
        if (auto stop = stop_reason()) return {*stop, {}};
      }
      if (position_ > job_.end) return {};
      SegmentEnd outcome = attempt_once();
      save_position();
      if (outcome.kind == Kind::ranges_ignored && job_.ranges_ignored) {
        job_.ranges_ignored->store(true);
      }
      if (outcome.kind != Kind::failed) return outcome;
      // A full disk (or quota) stays full: it ends the download at once.
      if (outcome.error.os_code == platform::win32::kDiskFull) return outcome;
      last_error = outcome.error;
    }
    return {Kind::failed, fail(gave_up_text(last_error.message), last_error.os_code)};
  }

 private:
  bool ranges_ignored() const { return job_.ranges_ignored && job_.ranges_ignored->load(); }

  // The other segments' finding that ranges are ignored, cancel and pause,
  // in that order; a pause saves the position first.
  std::optional<Kind> stop_reason() {
    if (ranges_ignored()) return Kind::ranges_ignored;
    switch (job_.control->state()) {
      case DownloadState::cancelled:
        return Kind::cancelled;
      case DownloadState::paused:
        save_position();
        return Kind::paused;
      case DownloadState::running:
        break;
    }
    return std::nullopt;
  }

  // As checked before each chunk and while no bytes arrive.
  Status check_marks() {
    if (auto stop = stop_reason()) {
      stop_ = *stop;
      return stopped();
    }
    return {};
  }

  // The answer to a segment request must be exactly the requested range.
  Status check_answer(const ResponseHead& head) {
    if (head.status < 200 || head.status > 299)
      return fail(download_text::failed("HTTP " + http_status_text(head.status)));
    if (head.status != 206) {
      stop_ = Kind::ranges_ignored;
      return stopped();
    }
    const auto range = head.content_range ? parse_content_range(*head.content_range) : std::nullopt;
    if (!range || range->first != position_ || range->last != job_.end) {
      return fail(download_text::failed("server answered range \"" +
                                        head.content_range.value_or("") + "\" instead of bytes " +
                                        range_text(position_, job_.end)));
    }
    return {};
  }

  SegmentEnd attempt_once() {
    if (!handle_) handle_ = job_.client->new_handle();
    if (!handle_)
      return {Kind::failed, fail(download_text::failed("cannot create an HTTP handle"))};
    stop_.reset();
    TransferHooks hooks;
    hooks.on_head = [&](const ResponseHead& head) { return check_answer(head); };
    hooks.on_chunk = [&](std::string_view chunk) -> Status {
      if (Status marks = check_marks(); !marks) return marks;
      if (Status written = job_.file->write_at(position_, chunk); !written) {
        return fail(download_text::cannot_write(written.message()), written.error().os_code);
      }
      position_ += chunk.size();
      save_position_every_so_often();
      if (job_.digest) job_.digest->advance(job_.index, position_);
      job_.counter->fetch_add(chunk.size(), std::memory_order_relaxed);
      return {};
    };
    hooks.on_check = [&] { return check_marks(); };

    const TransferOutcome outcome =
        run_transfer(handle_.get(), job_.url, range_text(position_, job_.end), hooks);
    if (stop_) return {*stop_, {}};
    if (Status status = transfer_status(outcome); !status) return {Kind::failed, status.error()};
    return {};
  }

  void save_position() {
    record_segment_position(job_.path, job_.index, position_);
    saved_position_ = position_;
    saved_at_ = std::chrono::steady_clock::now();
  }

  // While bytes arrive, the position reaches the resume file every 8 MiB or
  // 2 s, so a crash loses at most that much of the segment.
  void save_position_every_so_often() {
    constexpr std::uint64_t kSaveEveryBytes = 8 << 20;
    constexpr auto kSaveEvery = std::chrono::seconds(2);
    if (position_ - saved_position_ >= kSaveEveryBytes ||
        std::chrono::steady_clock::now() - saved_at_ >= kSaveEvery) {
      save_position();
    }
  }

  const SegmentJob& job_;
  const DownloadOptions& options_;
  std::uint64_t position_;
  std::optional<Kind> stop_;
  core::CurlEasy handle_;
  std::uint64_t saved_position_ = position_;
  std::chrono::steady_clock::time_point saved_at_ = std::chrono::steady_clock::now();
};

}  // namespace

SegmentEnd download_segment(const SegmentJob& job, const DownloadOptions& options) {
  SegmentRun run(job, options);
  return run.run();
}

}  // namespace zl::install
