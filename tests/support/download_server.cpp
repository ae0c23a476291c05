#include "support/download_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <stdexcept>

namespace zl::test {
namespace {

constexpr std::size_t kSendChunk = 64 * 1024;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<std::uint64_t> number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Parses "METHOD target HTTP/1.1" and the headers the server looks at.
ServedRequest parse_request(const std::string& head, bool& close_after) {
  ServedRequest request;
  const auto line_end = head.find("\r\n");
  const std::string first_line = head.substr(0, line_end);
  const auto space1 = first_line.find(' ');
  const auto space2 = first_line.find(' ', space1 + 1);
  request.method = first_line.substr(0, space1);
  request.target = first_line.substr(space1 + 1, space2 - space1 - 1);
  std::size_t at = line_end + 2;
  while (at < head.size()) {
    const auto next = head.find("\r\n", at);
    const std::string line = head.substr(at, next - at);
    at = next == std::string::npos ? head.size() : next + 2;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = lower(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    if (name == "range") request.range = value;
    if (name == "connection" && lower(value) == "close") close_after = true;
  }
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
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("download server: socket failed");
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0) {
    ::close(listener_);
    throw std::runtime_error("download server: bind or listen failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

DownloadServer::~DownloadServer() {
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);
  release_stalls();
  if (acceptor_.joinable()) acceptor_.join();
  {
    std::lock_guard lock(mutex_);
    for (int client : clients_) ::shutdown(client, SHUT_RDWR);
  }
  for (auto& thread : threads_) thread.join();
  ::close(listener_);
}

std::string DownloadServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void DownloadServer::set_script(std::function<Reply(const ServedRequest&)> script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

void DownloadServer::release_stalls() {
  std::lock_guard lock(mutex_);
  stalls_released_ = true;
  stall_cv_.notify_all();
}

std::vector<ServedRequest> DownloadServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<ServedRequest> DownloadServer::ranged_requests() const {
  std::vector<ServedRequest> ranged;
  for (auto& request : requests()) {
    if (request.range && *request.range != "bytes=0-0") ranged.push_back(request);
  }
  return ranged;
}

void DownloadServer::accept_loop() {
  while (!stopping()) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (stopping()) return;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    std::lock_guard lock(mutex_);
    if (stopping()) {
      ::close(client);
      return;
    }
    clients_.push_back(client);
    threads_.emplace_back([this, client] { serve(client); });
  }
}

void DownloadServer::serve(int client) {
  std::string buffer;
  char chunk[8192];
  while (!stopping()) {
    const auto head_end = buffer.find("\r\n\r\n");
    if (head_end == std::string::npos) {
      const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
      if (got <= 0) break;
      buffer.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    bool close_after = false;
    ServedRequest request = parse_request(buffer.substr(0, head_end), close_after);
    buffer.erase(0, head_end + 4);
    {
      std::lock_guard lock(mutex_);
      request.number = requests_.size();
      requests_.push_back(request);
    }
    if (!answer(client, request) || close_after) break;
  }
  ::shutdown(client, SHUT_RDWR);
  std::lock_guard lock(mutex_);
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
  ::close(client);
}

bool DownloadServer::answer(int client, const ServedRequest& request) {
  Reply reply;
  {
    std::lock_guard lock(mutex_);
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
    const std::uint64_t last = std::min(request.last.value_or(size - 1), size - 1);
    length = last - offset + 1;
    std::uint64_t named_first = offset;
    if (reply.kind == Reply::Kind::other_range) named_first = offset + 1;
    head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(named_first) +
           "-" + std::to_string(named_first + length - 1) + "/" +
           (unknown_total_ ? std::string("*") : std::to_string(size)) + "\r\n";
  } else {
    head = "HTTP/1.1 200 OK\r\n";
  }
  head += chunked_ ? std::string("Transfer-Encoding: chunked\r\n")
                   : "Content-Length: " + std::to_string(length) + "\r\n";
  head += "\r\n";
  if (!send_all(client, head)) return false;
  if (request.method == "HEAD") return true;
  if (length == 0) note_sent(request.number, 0, true);

  if (reply.kind == Reply::Kind::break_off) {
    (void)send_body(client, request.number, offset, length, reply.after_bytes);
    return false;
  }
  if (reply.kind == Reply::Kind::stall) {
    if (!send_body(client, request.number, offset, length, reply.after_bytes)) return false;
    std::unique_lock lock(mutex_);
    stall_cv_.wait(lock, [this] { return stalls_released_ || stopping(); });
    return false;
  }
  return send_body(client, request.number, offset, length, std::nullopt);
}

void DownloadServer::note_sent(std::size_t number, std::uint64_t bytes, bool completed) {
  std::lock_guard lock(mutex_);
  requests_[number].body_bytes_sent = bytes;
  requests_[number].body_completed = completed;
}

bool DownloadServer::send_body(int client, std::size_t number, std::uint64_t offset,
                               std::uint64_t length, std::optional<std::uint64_t> stop_after) {
  std::uint64_t sent = 0;
  const std::uint64_t limit = stop_after ? std::min(*stop_after, length) : length;
  const auto started = std::chrono::steady_clock::now();
  while (sent < limit) {
    if (stopping()) return false;
    const std::uint64_t pace = pace_;
    const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(
        pace != 0 ? std::max<std::uint64_t>(pace / 20, 1) : kSendChunk, limit - sent));
    std::string bytes = body_.substr(static_cast<std::size_t>(offset + sent), piece);
    if (chunked_) {
      char size_text[32];
      const auto [end, error] = std::to_chars(size_text, size_text + sizeof size_text, piece, 16);
      (void)error;
      bytes = std::string(size_text, end) + "\r\n" + bytes + "\r\n";
    }
    if (!send_all(client, bytes)) return false;
    sent += piece;
    note_sent(number, sent, sent == length);
    if (pace != 0) {
      const auto due = started + std::chrono::duration<double>(static_cast<double>(sent) /
                                                               static_cast<double>(pace));
      std::this_thread::sleep_until(due);
    }
  }
  if (stop_after && *stop_after < length) return true;
  return chunked_ ? send_all(client, "0\r\n\r\n") : true;
}

bool DownloadServer::send_all(int client, const std::string& bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t sent = ::send(client, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    at += static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace zl::test
