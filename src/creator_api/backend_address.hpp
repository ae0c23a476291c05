#pragma once
// Where the creator backend client sends its requests, and over which client.

#include <string_view>

#include "creator_api/http_client.hpp"

namespace zl::creator {

// The backend base address of this build (an HTTPS origin without a trailing
// slash, set by the CMake cache variable ZL_CREATOR_BACKEND_BASE).
std::string_view backend_base_address();

// The base address and the HTTP client that one backend call uses. The
// commands use product_backend(); tests hand in a fake backend's address and a
// client with short time-outs.
struct CreatorBackend {
  std::string_view base_address;
  const HttpClient& client;
};

// The build's base address over SHARED_HTTP_CLIENT.
CreatorBackend product_backend();

}  // namespace zl::creator
