#pragma once
// FakeBackend: a scriptable creator backend on 127.0.0.1 (port 0). It reads
// one HTTP/1.1 request per connection, records it (method, target, every
// header line in order, body) and answers what the script says: a status
// with a body and extra headers, a redirect, a stall before the answer head
// or in the middle of the body (until release_stalls()), a body cut short,
// or a connection closed without an answer.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/loopback_server.hpp"

namespace zl::test {

struct BackendRequest {
  std::string method;
  std::string target;  // path and query as sent, e.g. "/api/links/me.php?phone=%2B1"
  // Every header line in the order sent: name and value as written.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The value of the first header with this name (case-insensitive), or "".
  std::string header(const std::string& name) const;
  bool has_header(const std::string& name) const;
};

struct BackendReply {
  enum class Kind {
    answer,      // status, headers and body
    stall_head,  // reads the request, then sends nothing until release_stalls()
    stall_body,  // the head and `body_bytes_before` of the body, then waits for release_stalls()
    short_body,  // Content-Length of the whole body, `body_bytes_before` bytes, then closes
    close_silently,  // closes the connection without answering
  };
  Kind kind = Kind::answer;
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // extra, e.g. Content-Type
  std::size_t body_bytes_before = 0;

  static BackendReply json(int status, std::string body);
  static BackendReply redirect(int status, std::string location, std::string body = "");
};

class FakeBackend {
 public:
  FakeBackend();
  ~FakeBackend();
  FakeBackend(const FakeBackend&) = delete;
  FakeBackend& operator=(const FakeBackend&) = delete;

  // "http://127.0.0.1:<port>": the base address to point the client at.
  std::string base_address() const;

  // Every request gets this reply (default: 200 with the body {}).
  void set_reply(BackendReply reply);
  // Chooses the reply per request.
  void set_script(std::function<BackendReply(const BackendRequest&)> script);

  // Lets every stalled reply end (its connection closes).
  void release_stalls();

  std::vector<BackendRequest> requests() const;

 private:
  void serve(int client);

  mutable std::mutex mutex_;
  std::condition_variable stall_cv_;
  bool stalls_released_ = false;
  std::function<BackendReply(const BackendRequest&)> script_;
  std::vector<BackendRequest> requests_;
  // Last, so that it is made after and stopped before the state above.
  LoopbackServer server_{"fake backend"};
};

}  // namespace zl::test
