/*
 * Fetches one URL from byte zero into a freshly truncated target and feeds the digest as it
 * writes. run hands three hooks to run_transfer: the headers open the file and fix the totals,
 * each chunk goes to the running offset, and the periodic check watches the control's state. A
 * pause or cancel is kept in stop_ and ends the transfer as a hook error, so run looks at stop_
 * before it judges the outcome.
 */
#include "install_manager/download_single_stream.hpp"

#include <chrono>
#include <optional>

#include "install_manager/download_file.hpp"
#include "install_manager/download_http_status.hpp"
#include "install_manager/download_texts.hpp"
#include "install_manager/download_transfer.hpp"
#include "install_manager/transfer_status.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = StreamEnd::Kind;

class SingleStream {
 public:
  SingleStream(const SingleStreamJob& job, const DownloadProgressSink& progress)
      : job_(job), progress_(progress) {}

  StreamEnd run(const DownloadClient& client) {
    core::CurlEasy handle = client.new_handle();
    if (!handle) return failed(fail(download_text::failed("cannot create an HTTP handle")));
    TransferHooks hooks;
    hooks.on_head = [this](const ResponseHead& head) { return open_for(head); };
    hooks.on_chunk = [this](std::string_view chunk) { return take(chunk); };
    hooks.on_check = [this] { return check_marks(); };
    const TransferOutcome outcome = run_transfer(handle.get(), job_.url, std::nullopt, hooks);
    // The stop reached run_transfer as an error; read any later, a pause would be reported as a
    // failed download.
    if (stop_) return {*stop_, {}};

    // Closed even after a failed transfer, whose error is then reported first. With no file
    // opened, as after an HTTP 404, the close counts as a success.
    Status closed = file_ ? file_->close() : Status{};
    if (Status done = transfer_status(outcome); !done) return failed(done.error());
    if (!closed) {
      return failed(fail(download_text::cannot_write(closed.message()), closed.error().os_code));
    }
    // Catches a length mismatch that the client did not report: 900 bytes of a stated 1000 fail
    // here. Without a Content-Length there is nothing to compare.
    if (stated_length_ && received_ != *stated_length_) {
      return failed(
          fail(download_text::interrupted("received " + std::to_string(received_) + " of " +
                                          std::to_string(*stated_length_) + " bytes")));
    }
    return {};
  }

 private:
  static StreamEnd failed(Error error) { return {Kind::failed, std::move(error)}; }

  Status open_for(const ResponseHead& head) {
    // Refused before the file is opened, so an error answer leaves an existing target untouched.
    if (head.status < 200 || head.status > 299)
      return fail(download_text::failed("HTTP " + http_status_text(head.status)));
    stated_length_ = head.content_length;
    // For progress only; the length check in run uses stated_length_, not the planned size.
    total_ = head.content_length.value_or(job_.size);
    auto file = DownloadFile::create_truncated(job_.path);
    if (!file) return fail(download_text::cannot_write(file.message()), file.error().os_code);
    file_.emplace(std::move(file.value()));
    if (job_.digest) job_.digest->restart();
    started_ = Clock::now();
    last_emission_ = started_;
    return {};
  }

  Status take(std::string_view chunk) {
    // Checked for each chunk too, because the polled hook can be up to 100 ms behind; a chunk that
    // arrives after a pause is not written.
    if (Status marks = check_marks(); !marks) return marks;
    if (Status written = file_->write_at(received_, chunk); !written) {
      return fail(download_text::cannot_write(written.message()), written.error().os_code);
    }
    if (job_.digest) job_.digest->add(chunk);
    // Both the byte count and the next write offset, so it moves only after a successful write.
    received_ += chunk.size();
    const auto now = Clock::now();
    // Counted from the headers, so a body that arrives within the first interval reports nothing
    // from here.
    if (now - last_emission_ >= kProgressInterval) {
      const double elapsed = std::chrono::duration<double>(now - started_).count();
      if (progress_)
        progress_(
            downloading_progress(job_.id, received_, total_, bytes_per_sec(received_, elapsed)));
      last_emission_ = now;
    }
    return {};
  }

  // Pause and cancel end the stream and remove what it wrote.
  Status check_marks() {
    switch (job_.control->state()) {
      case DownloadState::cancelled:
        return discard(Kind::cancelled);
      case DownloadState::paused:
        return discard(Kind::paused);
      case DownloadState::running:
        break;
    }
    return {};
  }

  // Answers an error because that is how a hook ends a transfer. Before the headers file_ is
  // empty, and a target from earlier stays in place. The close comes before the removal because
  // Windows can refuse to delete an open file.
  Status discard(Kind why) {
    stop_ = why;
    if (file_) {
      (void)file_->close();
      file_.reset();
      (void)platform::file_ops().remove_file(job_.path);
    }
    return fail("stream stopped");
  }

  const SingleStreamJob& job_;
  const DownloadProgressSink& progress_;
  std::optional<DownloadFile> file_;
  std::optional<Kind> stop_;
  std::optional<std::uint64_t> stated_length_;
  std::uint64_t total_ = 0;
  std::uint64_t received_ = 0;
  Clock::time_point started_;
  Clock::time_point last_emission_;
};

}  // namespace

StreamEnd download_single_stream(const DownloadClient& client, const SingleStreamJob& job,
                                 const DownloadProgressSink& progress) {
  SingleStream stream(job, progress);
  return stream.run(client);
}

}  // namespace zl::install
