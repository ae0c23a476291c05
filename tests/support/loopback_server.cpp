/*
 * Accepts loopback connections on one thread and hands each to the handler on another, next to
 * helpers that send bytes and read and parse request heads. The constructor binds, start() begins
 * accepting, and stop() ends the acceptor before it touches the connections. The mutex guards the
 * open descriptors and the thread list. A handler only borrows its descriptor, since
 * run_connection() closes it afterwards.
 */
#include "support/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace zl::test {

LoopbackServer::LoopbackServer(std::string owner) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error(owner + ": socket failed");
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0) {
    ::close(listener_);
    throw std::runtime_error(owner + ": bind or listen failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
  stop();
  ::close(listener_);
}

std::string LoopbackServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackServer::start(Handler handler) {
  handler_ = std::move(handler);
  acceptor_ = std::thread([this] { accept_loop(); });
}

void LoopbackServer::stop() {
  // The first caller does the work; later calls return at once, so the destructor may follow an
  // explicit stop().
  if (stopping_.exchange(true)) return;
  ::shutdown(listener_, SHUT_RDWR);
  // The shutdown above makes a blocked accept4 fail, which lets this join finish.
  if (acceptor_.joinable()) acceptor_.join();
  {
    // Wakes handlers blocked in recv or send. The lock is released before the joins, because
    // run_connection() needs it to finish.
    std::lock_guard lock(mutex_);
    for (const int client : clients_) ::shutdown(client, SHUT_RDWR);
  }
  // Only the acceptor adds threads, and it has ended.
  for (auto& thread : threads_) thread.join();
}

void LoopbackServer::accept_loop() {
  while (!stopping()) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (stopping()) return;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    std::lock_guard lock(mutex_);
    // A connection accepted just as stop() began is closed here without ever reaching the handler.
    if (stopping()) {
      ::close(client);
      return;
    }
    clients_.push_back(client);
    threads_.emplace_back([this, client] { run_connection(client); });
  }
}

void LoopbackServer::run_connection(int client) {
  handler_(client);
  // Closing and erasing under one lock keeps stop() from shutting down a descriptor number that
  // has already been reused.
  std::lock_guard lock(mutex_);
  ::shutdown(client, SHUT_RDWR);
  ::close(client);
  std::erase(clients_, client);
}

bool send_all(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::optional<std::size_t> read_request_head(int socket, std::string& buffer) {
  char chunk[16 * 1024];
  for (;;) {
    // Looks before reading, so a head already in the buffer needs no recv. Bytes after the head
    // stay in the buffer for the caller.
    const auto head_end = buffer.find("\r\n\r\n");
    if (head_end != std::string::npos) return head_end;
    const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    buffer.append(chunk, static_cast<std::size_t>(got));
  }
}

RequestHead parse_request_head(std::string_view head) {
  RequestHead request;
  const auto line_end = head.find("\r\n");
  const std::string_view first_line = head.substr(0, line_end);
  const auto space1 = first_line.find(' ');
  // "GET /a HTTP/1.1" has spaces at 3 and 6, which gives the 2-character target "/a". Without a
  // second space the target runs to the end of the line.
  const auto space2 = first_line.find(' ', space1 + 1);
  request.method = std::string(first_line.substr(0, space1));
  if (space1 != std::string_view::npos) {
    request.target = std::string(first_line.substr(space1 + 1, space2 - space1 - 1));
  }
  std::size_t at = line_end == std::string_view::npos ? head.size() : line_end + 2;
  while (at < head.size()) {
    auto next = head.find("\r\n", at);
    if (next == std::string_view::npos) next = head.size();
    const std::string_view line = head.substr(at, next - at);
    at = next + 2;
    const auto colon = line.find(':');
    // Lines without a colon are skipped.
    if (colon == std::string_view::npos) continue;
    std::string value(line.substr(colon + 1));
    // A value of blanks only finds no other character, so the erase leaves "".
    value.erase(0, value.find_first_not_of(" \t"));
    request.headers.emplace_back(std::string(line.substr(0, colon)), std::move(value));
  }
  return request;
}

std::string lower_ascii(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace zl::test
