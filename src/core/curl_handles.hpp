#pragma once
// Move-only owners of libcurl handles, and the one-time global set-up.

#include <curl/curl.h>

#include <memory>

namespace zl::core {

struct CurlEasyFree {
  void operator()(CURL* easy) const noexcept { curl_easy_cleanup(easy); }
};
struct CurlShareFree {
  void operator()(CURLSH* share) const noexcept { curl_share_cleanup(share); }
};
struct CurlSlistFree {
  void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyFree>;
using CurlShare = std::unique_ptr<CURLSH, CurlShareFree>;
using CurlSlist = std::unique_ptr<curl_slist, CurlSlistFree>;

// Runs curl_global_init once per process (thread-safe); call before creating
// any handle.
void ensure_curl_global_init();

}  // namespace zl::core
