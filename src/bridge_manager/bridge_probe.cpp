#include "bridge_manager/bridge_probe.hpp"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <string>
#include <system_error>

#include "bridge_manager/bridge_port.hpp"

namespace zl::bridge {

namespace {
constexpr std::chrono::milliseconds kProbeTimeout{300};
}  // namespace

bool bridge_reachable() {
  try {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    asio::steady_timer timer(io, kProbeTimeout);
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(std::string(kBridgeHost)),
                                           BRIDGE_PORT);
    bool connected = false;
    bool finished = false;
    socket.async_connect(endpoint, [&](const std::error_code& error) {
      finished = true;
      connected = !error;
      timer.cancel();
    });
    timer.async_wait([&](const std::error_code& error) {
      if (!error && !finished) socket.close();  // the time-out ends the attempt
    });
    io.run();
    std::error_code ignored;
    socket.close(ignored);
    return connected;
  } catch (...) {
    return false;  // a socket that cannot be made counts as not reachable
  }
}

}  // namespace zl::bridge
