// The fake event bridge: a stand-in for the real zolvex-event-bridge
// program in tests. See support/fake_bridge.hpp for its knobs.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

extern char** environ;

namespace {

const char* knob(const char* name) { return std::getenv(name); }

// An unset or empty variable gives the fallback; text that does not start with a number gives 0,
// as strtol does.
long knob_number(const char* name, long fallback) {
  const char* value = knob(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// Connections run on their own threads; this keeps their appended lines whole.
std::mutex record_mutex;

// The record file's start: written to a temporary name and renamed, so a
// reader never sees half of it.
void write_start_record(int argc, char** argv) {
  const char* file = knob("ZL_FAKE_BRIDGE_RECORD");
  if (file == nullptr) return;
  const std::string temporary = std::string(file) + ".tmp";
  {
    // The inner scope closes the stream, and so flushes it, before the rename publishes the file.
    std::ofstream out(temporary, std::ios::trunc);
    out << "pid " << ::getpid() << "\n";
    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < argc; ++i) out << "arg " << argv[i] << "\n";
    for (char** entry = environ; *entry != nullptr; ++entry) out << "env " << *entry << "\n";
  }
  std::rename(temporary.c_str(), file);
}

// Appends, so the start record stays in place. The stream closes on return, which puts the line in
// the file before serve() sends its reply.
void record_request(const std::string& method, const std::string& target) {
  const char* file = knob("ZL_FAKE_BRIDGE_RECORD");
  if (file == nullptr) return;
  std::lock_guard lock(record_mutex);
  std::ofstream out(file, std::ios::app);
  out << "request " << method << " " << target << "\n";
}

void send_all(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, so the loop goes on from where it stopped.
    // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would end
    // the process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string response(int code, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(code) + " Fake\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Handles one request and owns fd: each path that returns closes it first. Only the head is used;
// a request body is ignored.
void serve(int fd) {
  std::string head;
  char buffer[4096];
  // Searches all the text gathered so far, since the blank line may be split between two reads.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) {  // a probe: connected and closed without a byte
      ::close(fd);
      return;
    }
    head.append(buffer, static_cast<std::size_t>(n));
  }
  // For "POST /shutdown HTTP/1.1" the spaces are at 4 and 14, so the method is the first 4
  // characters and the target the 9 starting at 5.
  const auto first_space = head.find(' ');
  const auto second_space = head.find(' ', first_space + 1);
  const std::string method = head.substr(0, first_space);
  const std::string target = head.substr(first_space + 1, second_space - first_space - 1);
  record_request(method, target);

  if (method == "POST" && target == "/shutdown") {
    if (knob("ZL_FAKE_BRIDGE_REFUSE_SHUTDOWN") != nullptr &&
        std::string(knob("ZL_FAKE_BRIDGE_REFUSE_SHUTDOWN")) == "1") {
      send_all(fd, response(403, "{\"error\":\"refused\"}"));
      ::close(fd);
      return;
    }
    // The answer goes out before the exit, so the client sees a reply and not just a dropped
    // connection.
    send_all(fd, response(200, "{\"ok\":true}"));
    ::close(fd);
    // _Exit ends the process without running destructors or exit handlers while other detached
    // threads may still be busy, so stdio is flushed by hand.
    std::fflush(nullptr);
    std::_Exit(0);
  }
  if (method == "GET" && target == "/status") {
    const char* body_knob = knob("ZL_FAKE_BRIDGE_STATUS_BODY");
    const std::string body =
        body_knob != nullptr ? body_knob : "{\"provider\":\"fake\",\"state\":\"connected\"}";
    const int code = static_cast<int>(knob_number("ZL_FAKE_BRIDGE_STATUS_CODE", 200));
    const std::string whole = response(code, body);
    const long stall_ms = knob_number("ZL_FAKE_BRIDGE_STALL_MS", 0);
    // An empty body cannot stall: there is no first byte to send, and substr(1) on it would throw.
    if (stall_ms > 0 && !body.empty()) {
      // whole.size() - body.size() is the head's length. With a 100-byte head and a 10-byte body,
      // 101 bytes go out now and 9 after the pause.
      send_all(fd, whole.substr(0, whole.size() - body.size() + 1));
      std::this_thread::sleep_for(std::chrono::milliseconds(stall_ms));
      send_all(fd, body.substr(1));
    } else {
      send_all(fd, whole);
    }
    ::close(fd);
    return;
  }
  send_all(fd, response(404, "{\"error\":\"not found\"}"));
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  // Written before the port opens, so a test that can connect already finds the start record.
  write_start_record(argc, argv);

  // Never outlive the test that started it, even when nobody stops it.
  const long lifetime_ms = knob_number("ZL_FAKE_BRIDGE_LIFETIME_MS", 30000);
  // Started before the delay below, so the limit also covers the waiting time and ends a bridge
  // that never listens.
  std::thread([lifetime_ms] {
    std::this_thread::sleep_for(std::chrono::milliseconds(lifetime_ms));
    std::_Exit(0);
  }).detach();

  const char* delay = knob("ZL_FAKE_BRIDGE_START_DELAY_MS");
  // Checked as text first, because knob_number would read "never" as 0 and listen at once.
  if (delay != nullptr && std::string(delay) == "never") {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  std::this_thread::sleep_for(
      std::chrono::milliseconds(knob_number("ZL_FAKE_BRIDGE_START_DELAY_MS", 0)));

  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Lets a new bridge bind the fixed port while closed connections of an earlier one linger in
  // TIME_WAIT.
  const int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(21211);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 64) != 0) {
    std::fprintf(stderr, "fake bridge: cannot listen on 127.0.0.1:21211: %s\n",
                 std::strerror(errno));
    return 3;
  }
  for (;;) {
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // A thread per connection keeps a stalled /status from blocking a /shutdown that arrives
    // meanwhile.
    std::thread(serve, fd).detach();
  }
}
