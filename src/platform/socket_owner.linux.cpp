/*
 * Finds out which users own the TCP listeners that a connection to a loopback port could reach, by
 * reading the kernel's two socket tables as text. Each table is split into lines and fields,
 * filtered by state, address and port, and reduced to user ids, which are then compared with this
 * process's own. The process-wide reader can be replaced through the seam.
 */
#include "platform/socket_owner.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/file_ops.hpp"
#include "platform/seam.hpp"

namespace zl::platform {
namespace {

constexpr std::string_view kListenState = "0A";

// Local addresses (as /proc/net/tcp* print them) that take a connection to
// 127.0.0.1: 127.0.0.1, 0.0.0.0, ::, ::1 and ::ffff:127.0.0.1.
bool takes_loopback(std::string_view address) {
  return address == "0100007F" || address == "00000000" ||
         address == "00000000000000000000000000000000" ||
         address == "00000000000000000000000001000000" ||
         address == "0000000000000000FFFF00000100007F";
}

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
  return fields;
}

class ProcSocketOwners final : public SocketOwners {
 public:
  std::vector<unsigned> loopback_listener_uids(std::uint16_t port) override {
    std::vector<unsigned> uids;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
      const auto text = read_regular_file(table);
      // A table that cannot be read is skipped, so a system without IPv6 still gets its IPv4
      // listeners.
      if (!text) continue;
      for (unsigned uid : parse_tcp_listener_uids(*text, port)) uids.push_back(uid);
    }
    return uids;
  }
  unsigned current_uid() override { return static_cast<unsigned>(::getuid()); }
};

}  // namespace

// Takes the heading row along with the rest: its fourth field is not the listen state, so it drops
// out. A row with local address "0100007F:1F90", state 0A and uid 1000 answers port 8080 (hex
// 1F90) with 1000.
std::vector<unsigned> parse_tcp_listener_uids(std::string_view table, std::uint16_t port) {
  std::vector<unsigned> uids;
  std::size_t at = 0;
  while (at < table.size()) {
    std::size_t end = table.find('\n', at);
    if (end == std::string_view::npos) end = table.size();
    const auto fields = fields_of(table.substr(at, end - at));
    at = end + 1;
    // sl local_address rem_address st tx:rx tr:when retrnsmt uid ...
    if (fields.size() < 8 || fields[3] != kListenState) continue;
    const std::string_view local = fields[1];
    const std::size_t colon = local.find(':');
    if (colon == std::string_view::npos || !takes_loopback(local.substr(0, colon))) continue;
    unsigned listened = 0;
    const std::string_view port_text = local.substr(colon + 1);
    const auto parsed =
        std::from_chars(port_text.data(), port_text.data() + port_text.size(), listened, 16);
    if (parsed.ec != std::errc() || listened != port) continue;
    unsigned uid = 0;
    const std::string_view uid_text = fields[7];
    const auto read = std::from_chars(uid_text.data(), uid_text.data() + uid_text.size(), uid);
    if (read.ec != std::errc()) continue;
    uids.push_back(uid);
  }
  return uids;
}

SocketOwners& socket_owners() {
  static ProcSocketOwners proc;
  return detail::Seam<SocketOwners>::current(proc);
}

// An empty list must count as a refusal, since all_of is true for no elements. With uids 1000 and
// 0 and own uid 1000 the answer is false.
bool loopback_port_held_by_this_user(std::uint16_t port) {
  SocketOwners& owners = socket_owners();
  const std::vector<unsigned> uids = owners.loopback_listener_uids(port);
  const unsigned self = owners.current_uid();
  return !uids.empty() &&
         std::all_of(uids.begin(), uids.end(), [self](unsigned uid) { return uid == self; });
}

}  // namespace zl::platform
