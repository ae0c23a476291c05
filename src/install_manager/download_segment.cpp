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
      : job_(job), options_(options) {}

  SegmentEnd run() {
    PieceBoard& pieces = *job_.pieces;
    for (;;) {
      if (auto stop = stop_reason()) {
        pieces.stop_handing_out();
        return {*stop, {}};
      }
      const std::optional<std::size_t> piece = pieces.take();
      if (!piece) return help_lagging_pieces();
      SegmentEnd end = fetch(*piece);
      end.piece = *piece;
      if (end.kind != Kind::done) {
        pieces.release(*piece);
        pieces.stop_handing_out();
        return end;
      }
      pieces.finished(*piece);
    }
  }

 private:
  // Nothing is left to take: while an open piece may still come to lag,
  // looks again every so often and fetches the rest of one that does on
  // this task's connection. A second connection that fails gives up
  // quietly: the piece's holder still has it.
  SegmentEnd help_lagging_pieces() {
    constexpr auto kLookAgain = std::chrono::milliseconds(100);
    PieceBoard& pieces = *job_.pieces;
    for (;;) {
      if (auto stop = stop_reason()) return {*stop, {}};
      if (const std::optional<std::size_t> piece = pieces.take_lagging()) {
        journal_line(download_text::second_connection_line(job_.id, pieces.piece(*piece).segment,
                                                           pieces.position(*piece),
                                                           pieces.piece(*piece).last));
        SegmentEnd end = fetch(*piece);
        end.piece = *piece;
        if (end.kind == Kind::done) {
          pieces.finished(*piece);
        } else if (end.kind != Kind::failed) {
          return end;
        }
        continue;
      }
      if (!pieces.may_lag()) return {};
      pieces.wait_for_change(kLookAgain);
    }
  }

  // One piece, from where it stands to its end, in up to six attempts; it
  // ends early once another connection has brought the piece's end.
  SegmentEnd fetch(std::size_t piece) {
    piece_ = piece;
    last_ = job_.pieces->piece(piece).last;
    const std::uint64_t segment = job_.pieces->piece(piece).segment;
    Error last_error;
    for (int attempt = 0; attempt < kAttemptsPerSegment; ++attempt) {
      if (attempt >= 1) {
        if (ranges_ignored()) return {Kind::ranges_ignored, {}};
        const auto wait = retry_wait(attempt);
        journal_line(download_text::retry_line(job_.id, segment, attempt, kRetriesPerSegment,
                                               wait.count(), last_error.message));
        options_.sleep_before_retry(wait);
        if (auto stop = stop_reason()) return {*stop, {}};
      }
      position_ = job_.pieces->position(piece);
      if (position_ > last_) return {};
      SegmentEnd outcome = attempt_once();
      save_position();
      if (outcome.kind == Kind::ranges_ignored && job_.ranges_ignored) {
        job_.ranges_ignored->store(true);
      }
      if (outcome.kind != Kind::failed) return outcome;
      // A full disk (or quota) stays full, a file-size limit stays in
      // force: either ends the download at once.
      if (outcome.error.os_code == platform::win32::kDiskFull ||
          outcome.error.os_code == platform::win32::kFileTooLarge) {
        return outcome;
      }
      last_error = outcome.error;
    }
    return {Kind::failed, fail(gave_up_text(last_error.message), last_error.os_code)};
  }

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

  // As checked before each chunk and while no bytes arrive; a piece that
  // another connection completed ends this one's transfer as done.
  Status check_marks() {
    if (auto stop = stop_reason()) {
      stop_ = *stop;
      return stopped();
    }
    if (completed_elsewhere()) {
      stop_ = Kind::done;
      return stopped();
    }
    return {};
  }

  // The piece is complete, but not by this transfer's own end (which ends
  // the transfer by itself and keeps the connection for the next piece): the
  // other connection brought it first, or this one's body runs past it.
  bool completed_elsewhere() const {
    return position_ != last_ + 1 && job_.pieces->is_complete(piece_);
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
    if (!range || range->first != position_ || range->last != last_) {
      return fail(download_text::failed("server answered range \"" +
                                        head.content_range.value_or("") + "\" instead of bytes " +
                                        range_text(position_, last_)));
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
    hooks.on_chunk = [&](std::string_view body) -> Status {
      if (Status marks = check_marks(); !marks) return marks;
      // Only the bytes no other connection brought first are written, and
      // nothing past the range's end: a longer body has completed the range
      // there, and its surplus would overwrite the next piece.
      auto written = job_.pieces->deliver(piece_, position_, body, *job_.file);
      if (!written) {
        return fail(download_text::cannot_write(written.message()), written.error().os_code);
      }
      position_ += body.size();
      unsaved_bytes_ += *written;
      save_position_every_so_often();
      job_.counter->fetch_add(*written, std::memory_order_relaxed);
      if (completed_elsewhere()) {
        stop_ = Kind::done;
        return stopped();
      }
      return {};
    };
    hooks.on_check = [&] { return check_marks(); };

    const TransferOutcome outcome =
        run_transfer(handle_.get(), job_.url, range_text(position_, last_), hooks);
    if (stop_) return {*stop_, {}};
    if (Status status = transfer_status(outcome); !status) return {Kind::failed, status.error()};
    return {};
  }

  // The resume file gets every segment's gap-free run, this task's bytes
  // included.
  void save_position() {
    const std::shared_ptr<PieceBoard>& pieces = job_.pieces;
    record_segment_positions(job_.path, [&pieces] { return pieces->segment_positions(); });
    unsaved_bytes_ = 0;
    saved_at_ = std::chrono::steady_clock::now();
  }

  // While bytes arrive, the positions reach the resume file every 8 MiB or
  // 2 s of this task's writing, so a crash loses little of what it fetched.
  void save_position_every_so_often() {
    constexpr std::uint64_t kSaveEveryBytes = 8 << 20;
    constexpr auto kSaveEvery = std::chrono::seconds(2);
    if (unsaved_bytes_ >= kSaveEveryBytes ||
        std::chrono::steady_clock::now() - saved_at_ >= kSaveEvery) {
      save_position();
    }
  }

  const SegmentJob& job_;
  const DownloadOptions& options_;
  std::size_t piece_ = 0;       // the piece held
  std::uint64_t position_ = 0;  // its next offset to fetch
  std::uint64_t last_ = 0;      // its last offset
  std::optional<Kind> stop_;
  core::CurlEasy handle_;
  std::uint64_t unsaved_bytes_ = 0;
  std::chrono::steady_clock::time_point saved_at_ = std::chrono::steady_clock::now();
};

}  // namespace

SegmentEnd download_segment(const SegmentJob& job, const DownloadOptions& options) {
  SegmentRun run(job, options);
  return run.run();
}

}  // namespace zl::install
