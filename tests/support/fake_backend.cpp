/*
 * Runs a scripted HTTP backend on top of LoopbackServer, which calls serve() on a separate thread
 * per connection. serve() parses one request, stores it, asks the current script for a reply and
 * acts out that reply's kind. The script, the request list and the stall flag are shared between
 * those threads and the test, so one mutex guards them all.
 */
#include "support/fake_backend.hpp"

#include <sys/socket.h>

#include <algorithm>

namespace zl::test {
namespace {

// Reads the request head and the Content-Length body; false when the peer
// went away first.
bool read_request(int socket, BackendRequest& request) {
  std::string data;
  const auto head_end = read_request_head(socket, data);
  if (!head_end) return false;
  RequestHead head = parse_request_head(std::string_view(data).substr(0, *head_end));
  request.method = std::move(head.method);
  request.target = std::move(head.target);
  request.headers = std::move(head.headers);
  const std::size_t length =
      request.has_header("Content-Length") ? std::stoul(request.header("Content-Length")) : 0;
  // The read that completed the head may also have brought body bytes. With the blank line found
  // at offset 50, the body starts at 54, after the four bytes of "\r\n\r\n".
  std::string body = data.substr(*head_end + 4);
  char buffer[16 * 1024];
  while (body.size() < length) {
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    body.append(buffer, static_cast<std::size_t>(got));
  }
  // Drops bytes received beyond the declared length; without a Content-Length the body is empty.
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
  // Counts the whole body even when the caller sends only part of it, which is how a client can
  // tell that a reply was cut short.
  head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

}  // namespace

std::string BackendRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (lower_ascii(key) == lower_ascii(name)) return value;
  }
  return "";
}

// Tells a missing header from one sent with an empty value, which header() answers alike.
bool BackendRequest::has_header(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& h) { return lower_ascii(h.first) == lower_ascii(name); });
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
  // Started last, because a connection may call serve() at once and needs script_ in place.
  server_.start([this](int client) { serve(client); });
}

FakeBackend::~FakeBackend() {
  // Must come before stop(), which joins the connection threads: shutting a socket down does not
  // wake a thread waiting on stall_cv_.
  release_stalls();
  server_.stop();
}

std::string FakeBackend::base_address() const { return server_.origin(); }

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
    // Stays set, so stalls that begin later end at once.
    stalls_released_ = true;
  }
  stall_cv_.notify_all();
}

std::vector<BackendRequest> FakeBackend::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FakeBackend::serve(int client) {
  BackendRequest request;
  if (read_request(client, request)) {
    std::function<BackendReply(const BackendRequest&)> script;
    {
      // Recording precedes the reply, so a client that has its answer finds its request in
      // requests(). The script is copied out and runs unlocked: a slow one holds nobody up, and it
      // may itself call set_script().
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
        // With a 10-byte body and body_bytes_before at 3, the head promises 10 bytes and 3 follow.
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
}

}  // namespace zl::test
