/*
 * Test-side helpers for the fake bridge: they locate its program, parse the record it writes and
 * poll its fixed port by trying to connect. A probe connects and closes without sending a byte, so
 * it leaves no request line in the record.
 */
#include "support/fake_bridge.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace zl::test {

namespace {

constexpr int kBridgePort = 21211;

bool port_accepts() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(kBridgePort);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

std::optional<std::string> FakeBridgeRecord::env_value(const std::string& name) const {
  for (const auto& entry : env) {
    // The '=' must follow the name directly: looking up "PA" skips "PATH=/bin", where 'T' stands
    // at that place.
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=') {
      return entry.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

std::optional<FakeBridgeRecord> read_fake_bridge_record(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  FakeBridgeRecord record;
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the first space only, so "env A=b c" gives the kind "env" and the rest "A=b c".
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "pid") record.pid = std::stoi(rest);
    if (kind == "arg") record.args.push_back(rest);
    if (kind == "env") record.env.push_back(rest);
    if (kind == "request") record.requests.push_back(rest);
  }
  return record;
}

std::filesystem::path fake_bridge_program() {
  // Resolved through the running executable's link, so the working directory does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zolvex-event-bridge";
}

bool wait_until_port_open(std::chrono::milliseconds limit) {
  return eventually([] { return port_accepts(); }, limit);
}

bool wait_until_port_closed(std::chrono::milliseconds limit) {
  return eventually([] { return !port_accepts(); }, limit);
}

}  // namespace zl::test
