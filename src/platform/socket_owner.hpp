#pragma once
// Who owns the sockets listening on a loopback port: the user ids of the
// TCP listeners that take connections to 127.0.0.1:<port> (bound to it, to
// the wildcard address, or to the IPv6 wildcard or loopback), read on Linux
// from the uid column of /proc/net/tcp and /proc/net/tcp6. A test installs
// a double with ScopedOverride<SocketOwners>. Safe from any thread.

#include <cstdint>
#include <string_view>
#include <vector>

namespace zl::platform {

class SocketOwners {
 public:
  virtual ~SocketOwners() = default;
  // The user ids of the listeners on the port; empty when none is found or
  // the table cannot be read.
  virtual std::vector<unsigned> loopback_listener_uids(std::uint16_t port) = 0;
  // The real user id of this process.
  virtual unsigned current_uid() = 0;
};

SocketOwners& socket_owners();

// True when every listener on the port belongs to this process's user (and
// there is at least one): a listener of another user is never trusted.
bool loopback_port_held_by_this_user(std::uint16_t port);

// The uids of the LISTEN rows for the port in the text of /proc/net/tcp or
// /proc/net/tcp6 whose local address takes loopback connections.
std::vector<unsigned> parse_tcp_listener_uids(std::string_view table, std::uint16_t port);

}  // namespace zl::platform
