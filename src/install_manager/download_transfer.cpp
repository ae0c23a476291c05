/*
 * Drives one blocking GET on a borrowed libcurl handle and turns libcurl's callbacks into hook
 * calls. Header lines gather in headers_ until a block proves to be the final answer; then on_head
 * runs, and on_chunk follows for the body, while on_check is polled from the progress callback. A
 * hook's error is kept in hook_error_ and the callback aborts the transfer, so run reads these
 * members before libcurl's own code.
 */
#include "install_manager/download_transfer.hpp"

#include <chrono>

namespace zl::install {
namespace {

using Clock = std::chrono::steady_clock;
// The shortest gap between two on_check calls; libcurl calls the progress function far more often
// while data flows.
constexpr auto kCheckInterval = std::chrono::milliseconds(100);

class Transfer {
 public:
  Transfer(CURL* handle, const TransferHooks& hooks) : handle_(handle), hooks_(hooks) {}

  TransferOutcome run(const std::string& url, const std::optional<std::string>& range) {
    char error_buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
    // Set even without a range: the null pointer clears one left on the handle by an earlier
    // transfer.
    curl_easy_setopt(handle_, CURLOPT_RANGE, range ? range->c_str() : nullptr);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &Transfer::on_header_line);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &Transfer::on_progress);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
    // libcurl leaves progress calls off by default, and without them on_check would not run.
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(handle_);
    // A bodiless 3xx with a Location that libcurl did not follow gets here without on_head having
    // run. A refusal now sets hook_error_ although code is CURLE_OK.
    if (code == CURLE_OK && !head_final_) finish_head();
    // The buffer is on this stack frame while the handle lives on, so libcurl must not keep the
    // pointer.
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, nullptr);

    TransferOutcome outcome;
    outcome.head = headers_.head();
    // A hook's stop and a headers-only stop usually come with a libcurl error code too, so both
    // are sorted out before code is judged.
    if (hook_error_) {
      outcome.kind = TransferOutcome::Kind::stopped_by_hook;
      outcome.text = hook_error_->message;
      outcome.os_code = hook_error_->os_code;
    } else if (stopped_after_head_) {
      outcome.kind = TransferOutcome::Kind::headers_only;
    } else if (code == CURLE_OK) {
      outcome.kind = TransferOutcome::Kind::completed;
    } else {
      outcome.kind =
          head_final_ ? TransferOutcome::Kind::broken_body : TransferOutcome::Kind::no_response;
      outcome.code_text = curl_easy_strerror(code);
      outcome.text = error_buffer[0] != '\0' ? std::string(error_buffer) : outcome.code_text;
    }
    return outcome;
  }

 private:
  // Header and body callbacks must return the full byte count, and 0 aborts a non-empty one; the
  // progress callback is the reverse, going on with 0 and aborting with 1.
  static size_t on_header_line(char* data, size_t size, size_t count, void* self) {
    return static_cast<Transfer*>(self)->header_line(std::string_view(data, size * count))
               ? size * count
               : 0;
  }
  static size_t on_body(char* data, size_t size, size_t count, void* self) {
    return static_cast<Transfer*>(self)->body(std::string_view(data, size * count)) ? size * count
                                                                                    : 0;
  }
  static int on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->check() ? 0 : 1;
  }

  bool header_line(std::string_view line) {
    if (headers_.read(line) == HeaderLineReader::Line::end_of_block) return end_of_headers();
    return true;
  }

  // The blank line after a header block: an informational answer or a
  // redirect that libcurl follows is not the final answer.
  bool end_of_headers() {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 100 && status < 200) return true;
    // A 302 with a Location waits for the next header block; a 3xx without one cannot be followed
    // and is final.
    if (status >= 300 && status < 400 && headers_.has_location()) return true;
    return finish_head();
  }

  bool finish_head() {
    head_final_ = true;
    ResponseHead& head = headers_.head();
    if (head.status == 0) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &head.status);
    if (hooks_.on_head) {
      Status status = hooks_.on_head(head);
      if (!status) return stop_with(status.error());
    }
    if (hooks_.headers_only) {
      // Marks the coming abort as wanted, so run answers headers_only instead of a failure.
      stopped_after_head_ = true;
      return false;
    }
    return true;
  }

  bool body(std::string_view chunk) {
    // Covers an unfollowed redirect that has a body: its headers still reach on_head before the
    // first chunk.
    if (!head_final_ && !finish_head()) return false;
    if (!hooks_.on_chunk) return true;
    Status status = hooks_.on_chunk(chunk);
    return status ? true : stop_with(status.error());
  }

  bool check() {
    // Once a stop is recorded the abort is under way, and another hook error would overwrite the
    // first.
    if (!hooks_.on_check || hook_error_ || stopped_after_head_) return true;
    const auto now = Clock::now();
    if (now - last_check_ < kCheckInterval) return true;
    last_check_ = now;
    Status status = hooks_.on_check();
    return status ? true : stop_with(status.error());
  }

  bool stop_with(const Error& error) {
    hook_error_ = error;
    return false;
  }

  CURL* handle_;
  const TransferHooks& hooks_;
  HeaderLineReader headers_;
  bool head_final_ = false;
  bool stopped_after_head_ = false;
  std::optional<Error> hook_error_;
  // Starts at construction, so the first poll comes no sooner than 100 ms into the transfer.
  Clock::time_point last_check_ = Clock::now();
};

}  // namespace

TransferOutcome run_transfer(CURL* handle, const std::string& url,
                             const std::optional<std::string>& range, const TransferHooks& hooks) {
  // libcurl holds this object's address during the transfer, so it must stay in place until run
  // returns.
  Transfer transfer(handle, hooks);
  return transfer.run(url, range);
}

}  // namespace zl::install
