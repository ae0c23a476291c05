#include "support/fake_backend.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zl::test {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool send_all(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Reads the request head and the Content-Length body; false when the peer
// went away first.
bool read_request(int socket, BackendRequest& request) {
  std::string data;
  char buffer[16 * 1024];
  std::size_t head_end = std::string::npos;
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(got));
  }
  const std::string head = data.substr(0, head_end);
  const auto first_end = head.find("\r\n");
  const std::string first_line = head.substr(0, first_end);
  const auto space1 = first_line.find(' ');
  const auto space2 = first_line.find(' ', space1 + 1);
  request.method = first_line.substr(0, space1);
  request.target = first_line.substr(space1 + 1, space2 - space1 - 1);
  std::size_t at = first_end == std::string::npos ? head.size() : first_end + 2;
  while (at < head.size()) {
    auto next = head.find("\r\n", at);
    if (next == std::string::npos) next = head.size();
    const std::string line = head.substr(at, next - at);
    at = next + 2;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    request.headers.emplace_back(line.substr(0, colon), value);
  }
  const std::size_t length =
      request.has_header("Content-Length") ? std::stoul(request.header("Content-Length")) : 0;
  std::string body = data.substr(head_end + 4);
  while (body.size() < length) {
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    body.append(buffer, static_cast<std::size_t>(got));
  }
  request.body = body.substr(0, length);
  return true;
}

std::string reason_of(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 302:
      return "Found";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    default:
      return "Status";
  }
}

std::string head_of(const BackendReply& reply) {
  std::string head =
      "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_of(reply.status) + "\r\n";
  for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
  head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

}  // namespace

std::string BackendRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (lower(key) == lower(name)) return value;
  }
  return "";
}

bool BackendRequest::has_header(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& h) { return lower(h.first) == lower(name); });
}

BackendReply BackendReply::json(int status, std::string body) {
  BackendReply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.headers = {{"Content-Type", "application/json"}};
  return reply;
}

BackendReply BackendReply::redirect(int status, std::string location, std::string body) {
  BackendReply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.headers = {{"Location", std::move(location)}};
  return reply;
}

FakeBackend::FakeBackend() {
  script_ = [](const BackendRequest&) { return BackendReply::json(200, "{}"); };
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("fake backend: socket failed");
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0) {
    ::close(listener_);
    throw std::runtime_error("fake backend: bind or listen failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

FakeBackend::~FakeBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    stalls_released_ = true;
    for (const int client : clients_) ::shutdown(client, SHUT_RDWR);
  }
  stall_cv_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);
  ::close(listener_);
  acceptor_.join();
  for (auto& thread : threads_) thread.join();
}

std::string FakeBackend::base_address() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void FakeBackend::set_reply(BackendReply reply) {
  set_script([reply](const BackendRequest&) { return reply; });
}

void FakeBackend::set_script(std::function<BackendReply(const BackendRequest&)> script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

void FakeBackend::release_stalls() {
  {
    std::lock_guard lock(mutex_);
    stalls_released_ = true;
  }
  stall_cv_.notify_all();
}

std::vector<BackendRequest> FakeBackend::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FakeBackend::accept_loop() {
  for (;;) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(client);
      return;
    }
    clients_.push_back(client);
    threads_.emplace_back([this, client] { serve(client); });
  }
}

void FakeBackend::serve(int client) {
  BackendRequest request;
  if (read_request(client, request)) {
    std::function<BackendReply(const BackendRequest&)> script;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
      script = script_;
    }
    const BackendReply reply = script(request);
    const auto wait_for_release = [this] {
      std::unique_lock lock(mutex_);
      stall_cv_.wait(lock, [this] { return stalls_released_; });
    };
    switch (reply.kind) {
      case BackendReply::Kind::answer:
        send_all(client, head_of(reply) + reply.body);
        break;
      case BackendReply::Kind::stall_head:
        wait_for_release();
        break;
      case BackendReply::Kind::stall_body:
        send_all(client, head_of(reply) + reply.body.substr(0, reply.body_bytes_before));
        wait_for_release();
        break;
      case BackendReply::Kind::short_body:
        send_all(client, head_of(reply) + reply.body.substr(0, reply.body_bytes_before));
        break;
      case BackendReply::Kind::close_silently:
        break;
    }
  }
  std::lock_guard lock(mutex_);
  ::shutdown(client, SHUT_RDWR);
  ::close(client);
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

}  // namespace zl::test
