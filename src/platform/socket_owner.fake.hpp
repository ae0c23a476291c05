#pragma once
// A SocketOwners double: the listeners' user ids and this process's user id
// are whatever the test sets.

#include <map>
#include <vector>

#include "platform/seam.hpp"
#include "platform/socket_owner.hpp"

namespace zl::platform {

class FakeSocketOwners : public SocketOwners {
 public:
  std::map<std::uint16_t, std::vector<unsigned>> listeners;  // port -> uids
  unsigned uid = 1000;

  std::vector<unsigned> loopback_listener_uids(std::uint16_t port) override {
    const auto it = listeners.find(port);
    return it == listeners.end() ? std::vector<unsigned>{} : it->second;
  }
  unsigned current_uid() override { return uid; }
};

}  // namespace zl::platform
