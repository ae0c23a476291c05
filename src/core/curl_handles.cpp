/*
 * Runs libcurl's global set-up in a static's initialiser, so concurrent first callers wait until
 * it has finished.
 */
#include "core/curl_handles.hpp"

namespace zl::core {

void ensure_curl_global_init() {
  static const bool initialised = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)initialised;
}

}  // namespace zl::core
