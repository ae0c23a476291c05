#pragma once
// The origin of a maker host setting. A setting is a host name, reached over
// https; a development build may instead set a loopback origin
// ("http://127.0.0.1:<port>"), which is used as it is. The build refuses any
// other http setting (src/config/CMakeLists.txt), so only loopback is plain http.

#include <string>
#include <string_view>

namespace zl::config {

// True for "http://127.0.0.1:<port>" with a port of 1 to 5 digits and nothing after it.
bool is_loopback_origin(std::string_view setting);

// "https://<host>" for a host name; a loopback origin unchanged.
std::string host_origin(std::string_view setting);

}  // namespace zl::config
