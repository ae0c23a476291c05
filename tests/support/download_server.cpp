/*
 * Answers HTTP requests with one stored body, whole or in part, and misbehaves where a scripted
 * Reply says so. serve() reads request heads from a connection, logs them in requests_ and passes
 * them to answer(), which chooses status and headers and leaves the body to send_body(). Progress
 * is written back into the log entry under the request's number. mutex_ guards the log, the script
 * and the stall flag, while the other knobs are atomics read without it.
 */
#include "support/download_server.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

namespace zl::test {
namespace {

constexpr std::size_t kSendChunk = 64 * 1024;

// Accepts text that is a decimal number from end to end. Empty text, a sign, trailing characters
// or a value beyond 64 bits give no number.
std::optional<std::uint64_t> number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The request and the headers the server looks at.
ServedRequest parse_request(std::string_view head, bool& close_after) {
  RequestHead parsed = parse_request_head(head);
  ServedRequest request;
  request.method = std::move(parsed.method);
  request.target = std::move(parsed.target);
  for (auto& [raw_name, value] : parsed.headers) {
    const std::string name = lower_ascii(raw_name);
    if (name == "range") request.range = value;
    if (name == "connection" && lower_ascii(value) == "close") close_after = true;
  }
  // "bytes=100-199" gives first 100 and last 199, and "bytes=100-" leaves last empty. "bytes=-5"
  // leaves first empty, which answer() treats like a request without a range.
  if (request.range && request.range->starts_with("bytes=")) {
    const std::string spec = request.range->substr(6);
    const auto dash = spec.find('-');
    if (dash != std::string::npos) {
      request.first = number(std::string_view(spec).substr(0, dash));
      request.last = number(std::string_view(spec).substr(dash + 1));
    }
  }
  return request;
}

}  // namespace

DownloadServer::DownloadServer(std::string body) : body_(std::move(body)) {
  server_.start([this](int client) { serve(client); });
}

DownloadServer::~DownloadServer() {
  // A stalled answer sleeps on stall_cv_ and has to be notified to notice the end, so this comes
  // before stop().
  release_stalls();
  server_.stop();
}

std::string DownloadServer::url(const std::string& path) const { return server_.origin() + path; }

void DownloadServer::set_script(std::function<Reply(const ServedRequest&)> script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

void DownloadServer::release_stalls() {
  std::lock_guard lock(mutex_);
  // The flag is not reset, so a stall scripted after this call ends as soon as its bytes are out.
  stalls_released_ = true;
  stall_cv_.notify_all();
}

std::vector<ServedRequest> DownloadServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<ServedRequest> DownloadServer::ranged_requests() const {
  std::vector<ServedRequest> ranged;
  // requests() returns a copy made under the lock, so the filtering needs no lock of its own.
  for (auto& request : requests()) {
    if (request.range && *request.range != "bytes=0-0") ranged.push_back(request);
  }
  return ranged;
}

void DownloadServer::serve(int client) {
  std::string buffer;
  while (!stopping()) {
    const auto head_end = read_request_head(client, buffer);
    if (!head_end) break;
    bool close_after = false;
    ServedRequest request =
        parse_request(std::string_view(buffer).substr(0, *head_end), close_after);
    // head_end is the offset where the blank line's "\r\n\r\n" begins, so 4 more bytes go with the
    // head. Anything after them stays in the buffer for the next request.
    buffer.erase(0, *head_end + 4);
    {
      std::lock_guard lock(mutex_);
      // The number is also the entry's index in requests_, which note_sent() relies on, so entries
      // must not be removed or reordered.
      request.number = requests_.size();
      requests_.push_back(request);
    }
    if (!answer(client, request) || close_after) break;
  }
}

// Returns true when the connection can take another request; false makes serve() leave its loop.
bool DownloadServer::answer(int client, const ServedRequest& request) {
  Reply reply;
  {
    std::lock_guard lock(mutex_);
    // The script runs with mutex_ held, so it must not call requests(), set_script() or
    // release_stalls() on this server, which would lock the same mutex again.
    if (script_) reply = script_(request);
  }
  if (reply.kind == Reply::Kind::status) {
    return send_all(client, "HTTP/1.1 " + std::to_string(reply.status) +
                                " Scripted\r\nContent-Length: 0\r\n\r\n");
  }
  if (reply.kind == Reply::Kind::redirect) {
    return send_all(client, "HTTP/1.1 302 Found\r\nLocation: " + reply.location +
                                "\r\nContent-Length: 0\r\n\r\n");
  }
  const std::uint64_t size = body_.size();
  std::uint64_t offset = 0;
  std::uint64_t length = size;
  std::string head;
  const bool ranged = ranges_ && request.first && reply.kind != Reply::Kind::whole_body;
  if (ranged) {
    if (*request.first >= size) {
      return send_all(client, "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" +
                                  std::to_string(size) + "\r\nContent-Length: 0\r\n\r\n");
    }
    offset = *request.first;
    // An end beyond the body is cut back: for 1000 bytes, "bytes=900-2000" gives last 999 and
    // length 100. size is at least 1 here, because first is below it.
    const std::uint64_t last = std::min(request.last.value_or(size - 1), size - 1);
    length = last - offset + 1;
    std::uint64_t named_first = offset;
    // Only the header moves: for bytes 0 to 99 it names 1-100, while the body still starts at
    // offset 0.
    if (reply.kind == Reply::Kind::other_range) named_first = offset + 1;
    head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(named_first) +
           "-" + std::to_string(named_first + length - 1) + "/" +
           (unknown_total_ ? std::string("*") : std::to_string(size)) + "\r\n";
  } else {
    head = "HTTP/1.1 200 OK\r\n";
  }
  // Content-Length includes the surplus but Content-Range does not: 100 bytes asked for with 10
  // extra announce 110.
  const std::uint64_t surplus = reply.kind == Reply::Kind::surplus ? reply.after_bytes : 0;
  head += chunked_ ? std::string("Transfer-Encoding: chunked\r\n")
                   : "Content-Length: " + std::to_string(length + surplus) + "\r\n";
  head += "\r\n";
  if (!send_all(client, head)) return false;
  if (request.method == "HEAD") return true;
  // The loop in send_body() does not run for an empty body, so its completion is recorded here.
  if (length == 0) note_sent(request.number, 0, true);

  if (reply.kind == Reply::Kind::break_off) {
    (void)send_body(client, request.number, offset, length, reply.after_bytes);
    return false;
  }
  if (reply.kind == Reply::Kind::stall) {
    if (!send_body(client, request.number, offset, length, reply.after_bytes)) return false;
    // The wait gives up mutex_ while it sleeps, so other requests can still be logged.
    std::unique_lock lock(mutex_);
    stall_cv_.wait(lock, [this] { return stalls_released_ || stopping(); });
    return false;
  }
  if (reply.kind == Reply::Kind::paced) {
    return send_body(client, request.number, offset, length, std::nullopt, reply.after_bytes);
  }
  if (surplus != 0) {
    if (!send_body(client, request.number, offset, length, std::nullopt)) return false;
    return send_all(client, std::string(static_cast<std::size_t>(surplus), '\xee'));
  }
  return send_body(client, request.number, offset, length, std::nullopt);
}

// bytes is the running total for the request, not an increment.
void DownloadServer::note_sent(std::size_t number, std::uint64_t bytes, bool completed) {
  std::lock_guard lock(mutex_);
  requests_[number].body_bytes_sent = bytes;
  requests_[number].body_completed = completed;
}

// Sends length bytes from offset, or fewer when stop_after is smaller. Stopping there on purpose
// counts as success; a failed send or a stopping server gives false.
bool DownloadServer::send_body(int client, std::size_t number, std::uint64_t offset,
                               std::uint64_t length, std::optional<std::uint64_t> stop_after,
                               std::uint64_t own_pace) {
  std::uint64_t sent = 0;
  const std::uint64_t limit = stop_after ? std::min(*stop_after, length) : length;
  const auto started = std::chrono::steady_clock::now();
  while (sent < limit) {
    if (stopping()) return false;
    const std::uint64_t pace = own_pace != 0 ? own_pace : pace_.load();
    // A paced body goes out in twentieths of a second's worth: 200000 bytes a second makes pieces
    // of 10000. The minimum of 1 keeps rates below 20 from giving an empty piece and an endless
    // loop.
    const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(
        pace != 0 ? std::max<std::uint64_t>(pace / 20, 1) : kSendChunk, limit - sent));
    std::string bytes = body_.substr(static_cast<std::size_t>(offset + sent), piece);
    if (chunked_) {
      char size_text[32];
      // The chunk size is written in hexadecimal, so a full 65536-byte piece is announced as
      // 10000.
      const auto [end, error] = std::to_chars(size_text, size_text + sizeof size_text, piece, 16);
      (void)error;
      bytes = std::string(size_text, end) + "\r\n" + bytes + "\r\n";
    }
    if (!send_all(client, bytes)) return false;
    sent += piece;
    // Counts body bytes without the chunk framing, so the total can be compared with length.
    note_sent(number, sent, sent == length);
    if (pace != 0) {
      // The due time counts from the start of the body, so time spent sending is not added to the
      // delay: at 1000 bytes a second, 500 bytes are due after 0.5 s.
      const auto due = started + std::chrono::duration<double>(static_cast<double>(sent) /
                                                               static_cast<double>(pace));
      std::this_thread::sleep_until(due);
    }
  }
  // A body cut short gets no closing zero chunk, so a client reading chunks can tell that it is
  // incomplete.
  if (stop_after && *stop_after < length) return true;
  return chunked_ ? send_all(client, "0\r\n\r\n") : true;
}

}  // namespace zl::test
