#pragma once
// LoopbackServer: the socket half of the test HTTP servers. It listens on
// 127.0.0.1 at a free port, accepts on a thread of its own and runs the
// handler for each connection on a thread of its own; the connection is
// shut down and closed when the handler returns. stop() (also run by the
// destructor) stops accepting, shuts every open connection down and joins
// every thread; an owner calls it first in its own destructor, before the
// state its handler uses goes away.
// Beside it: the small HTTP/1.1 pieces those servers share.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zl::test {

class LoopbackServer {
 public:
  using Handler = std::function<void(int client)>;

  // Listens at once (throws std::runtime_error naming `owner` when it
  // cannot); connections wait until start().
  explicit LoopbackServer(std::string owner);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string origin() const;

  // Starts accepting; each connection runs `handler`.
  void start(Handler handler);
  // Idempotent.
  void stop();
  bool stopping() const { return stopping_.load(); }

 private:
  void accept_loop();
  void run_connection(int client);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  Handler handler_;
  std::mutex mutex_;
  std::vector<int> clients_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

// Sends every byte (retrying EINTR, never raising SIGPIPE); false when the
// peer went away.
bool send_all(int socket, std::string_view bytes);

// Reads from the socket into `buffer` until it holds a whole request head;
// answers the offset of its "\r\n\r\n", or nothing when the peer closed or
// failed first.
std::optional<std::size_t> read_request_head(int socket, std::string& buffer);

struct RequestHead {
  std::string method;
  std::string target;  // as sent, e.g. "/file.bin?x=1"
  // Every header line in the order sent: name as written, value without
  // leading blanks.
  std::vector<std::pair<std::string, std::string>> headers;
};

// Parses "METHOD target HTTP/1.1" and the header lines (without the final
// empty line).
RequestHead parse_request_head(std::string_view head);

std::string lower_ascii(std::string text);

}  // namespace zl::test
