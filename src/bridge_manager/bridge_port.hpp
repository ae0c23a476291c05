#pragma once
// The event bridge's fixed loopback address: 127.0.0.1, TCP port 21211.
// Nothing reads it from a setting.

#include <cstdint>
#include <string_view>

namespace zl::bridge {

inline constexpr std::uint16_t BRIDGE_PORT = 21211;
inline constexpr std::string_view kBridgeHost = "127.0.0.1";

}  // namespace zl::bridge
