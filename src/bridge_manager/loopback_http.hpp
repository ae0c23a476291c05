#pragma once
// One HTTP exchange with the bridge on 127.0.0.1, through a libcurl handle
// built for the call: never through a proxy, no redirects followed, a total
// time limit for connecting, sending and reading the whole body.

#include <chrono>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::bridge {

struct LoopbackAnswer {
  long status = 0;
  std::string body;
};

// Sends `method` (GET or POST, no body) to http://127.0.0.1:21211<path>.
// The error is libcurl's text for the failure.
Result<LoopbackAnswer> loopback_request(std::string_view method, std::string_view path,
                                        std::chrono::milliseconds time_limit);

}  // namespace zl::bridge
