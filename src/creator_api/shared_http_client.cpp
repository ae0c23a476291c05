/*
 * Builds the client in a function-local static, which C++ initialises once even when first calls
 * race; release() gives up ownership, so no destructor runs at exit.
 */
#include "creator_api/shared_http_client.hpp"

namespace zl::creator {

const HttpClient& SHARED_HTTP_CLIENT() {
  static const HttpClient* const instance = [] {
    auto built = HttpClient::create(
        {std::chrono::duration_cast<std::chrono::milliseconds>(kSharedClientTimeout),
         std::string(kLauncherUserAgent)});
    if (built.ok()) return built.value().release();
    return HttpClient::with_defaults().release();
  }();
  return *instance;
}

}  // namespace zl::creator
