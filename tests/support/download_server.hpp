#pragma once
// DownloadServer: a scriptable HTTP/1.1 file server on 127.0.0.1 (port 0)
// for the downloader's tests. It serves one body at every path, honours or
// ignores Range, and can be told, per request, to fail with a status, to
// break off in the middle of a body, to stall, to answer a range request
// with the whole body (200) or with another range. It logs every request.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/loopback_server.hpp"

namespace zl::test {

struct ServedRequest {
  std::size_t number = 0;  // 0 for the first request the server received
  std::string method;
  std::string target;                  // e.g. "/file.bin"
  std::optional<std::string> range;    // the Range header's value, e.g. "bytes=0-0"
  std::optional<std::uint64_t> first;  // parsed from a "bytes=A-B" range
  std::optional<std::uint64_t> last;
  std::uint64_t body_bytes_sent = 0;  // body bytes the client accepted
  bool body_completed = false;        // the whole body went out
};

// What the server does with one request.
struct Reply {
  enum class Kind {
    normal,       // 206 for a satisfiable range (when ranges are on), else 200
    status,       // `status` with an empty body
    break_off,    // normal headers, `after_bytes` of the body, then the connection closes
    stall,        // normal headers, `after_bytes` of the body, then nothing until release_stalls()
    whole_body,   // 200 with the whole body, whatever the Range
    other_range,  // 206 whose Content-Range names a range that starts one byte later
    redirect,     // 302 to `location`
    surplus,      // normal 206 headers and range, then `after_bytes` more body bytes (0xEE)
    paced,        // normal, its body sent at `after_bytes` bytes a second
  };
  Kind kind = Kind::normal;
  int status = 0;
  std::uint64_t after_bytes = 0;
  std::string location;

  static Reply with_status(int code) { return {Kind::status, code, 0, {}}; }
  static Reply break_off_after(std::uint64_t bytes) { return {Kind::break_off, 0, bytes, {}}; }
  static Reply stall_after(std::uint64_t bytes) { return {Kind::stall, 0, bytes, {}}; }
  static Reply whole() { return {Kind::whole_body, 0, 0, {}}; }
  static Reply shifted_range() { return {Kind::other_range, 0, 0, {}}; }
  static Reply redirect_to(std::string target) { return {Kind::redirect, 0, 0, std::move(target)}; }
  static Reply with_surplus(std::uint64_t bytes) { return {Kind::surplus, 0, bytes, {}}; }
  static Reply paced_at(std::uint64_t bytes_per_second) {
    return {Kind::paced, 0, bytes_per_second, {}};
  }
};

class DownloadServer {
 public:
  explicit DownloadServer(std::string body);
  ~DownloadServer();
  DownloadServer(const DownloadServer&) = delete;
  DownloadServer& operator=(const DownloadServer&) = delete;

  std::uint16_t port() const { return server_.port(); }
  std::string url(const std::string& path = "/file.bin") const;
  const std::string& body() const { return body_; }

  // Knobs; set them before the requests they should affect.
  void set_ranges(bool honoured) { ranges_ = honoured; }
  void set_unknown_total(bool unknown) { unknown_total_ = unknown; }  // Content-Range ".../*"
  void set_chunked(bool chunked) { chunked_ = chunked; }  // chunked bodies, no Content-Length
  void set_pace(std::uint64_t bytes_per_second) { pace_ = bytes_per_second; }  // 0: full speed
  // Chooses the reply of each request (default: normal).
  void set_script(std::function<Reply(const ServedRequest&)> script);

  // Lets every stalled reply end (its connection closes).
  void release_stalls();

  std::vector<ServedRequest> requests() const;
  // The requests that carried a range other than the one-byte probe.
  std::vector<ServedRequest> ranged_requests() const;

 private:
  void serve(int client);
  bool answer(int client, const ServedRequest& request);
  bool send_body(int client, std::size_t number, std::uint64_t offset, std::uint64_t length,
                 std::optional<std::uint64_t> stop_after, std::uint64_t own_pace = 0);
  void note_sent(std::size_t number, std::uint64_t bytes, bool completed);
  bool stopping() const { return server_.stopping(); }

  std::string body_;
  std::atomic<bool> ranges_{true};
  std::atomic<bool> unknown_total_{false};
  std::atomic<bool> chunked_{false};
  std::atomic<std::uint64_t> pace_{0};

  mutable std::mutex mutex_;
  std::condition_variable stall_cv_;
  bool stalls_released_ = false;
  std::function<Reply(const ServedRequest&)> script_;
  std::vector<ServedRequest> requests_;
  // Last, so that it is made after and stopped before the state above.
  LoopbackServer server_{"download server"};
};

}  // namespace zl::test
