/*
 * Makes libcurl clients and gives each exchange its own easy handle with the client's settings. A
 * client from create owns a share object through which its handles reuse DNS results and TLS
 * sessions, and libcurl calls lock and unlock around that use. The share keeps a raw pointer to
 * the client, so the client must stay at one address and outlive its handles.
 */
#include "creator_api/http_client.hpp"

#include "core/curl_settings.hpp"

namespace zl::creator {

Result<std::unique_ptr<HttpClient>> HttpClient::create(HttpClientSettings settings) {
  core::ensure_curl_global_init();
  core::CurlShare share(curl_share_init());
  if (!share) return fail("the HTTP client's shared cache could not be made");
  // Uses new directly because make_unique cannot reach the private constructor.
  std::unique_ptr<HttpClient> client(new HttpClient(std::move(settings), std::move(share)));
  CURLSH* sh = client->share_.get();
  // The lock callbacks and their user pointer are set before any data is shared; the first option
  // that fails skips the rest and the client is dropped.
  const bool set = curl_share_setopt(sh, CURLSHOPT_LOCKFUNC, &HttpClient::lock) == CURLSHE_OK &&
                   curl_share_setopt(sh, CURLSHOPT_UNLOCKFUNC, &HttpClient::unlock) == CURLSHE_OK &&
                   curl_share_setopt(sh, CURLSHOPT_USERDATA, client.get()) == CURLSHE_OK &&
                   curl_share_setopt(sh, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) == CURLSHE_OK &&
                   curl_share_setopt(sh, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) == CURLSHE_OK;
  if (!set) return fail("the HTTP client's shared cache could not be set up");
  return client;
}

std::unique_ptr<HttpClient> HttpClient::with_defaults() {
  core::ensure_curl_global_init();
  return std::unique_ptr<HttpClient>(new HttpClient(HttpClientSettings{}, core::CurlShare()));
}

HttpClient::HttpClient(HttpClientSettings settings, core::CurlShare share)
    : settings_(std::move(settings)), no_proxy_(core::no_proxy_list()), share_(std::move(share)) {}

void HttpClient::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // One mutex for each kind of data, so DNS use does not wait for TLS sessions. The access kind is
  // ignored, so readers take turns as well.
  static_cast<HttpClient*>(self)->locks_[data].lock();
}

void HttpClient::unlock(CURL*, curl_lock_data data, void* self) {
  static_cast<HttpClient*>(self)->locks_[data].unlock();
}

core::CurlEasy HttpClient::new_handle() const {
  core::CurlEasy easy(curl_easy_init());
  if (!easy) return easy;
  CURL* h = easy.get();
  // Keeps libcurl from using signals for time-outs, which does not suit a process with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_NOPROXY, no_proxy_.c_str());
  if (settings_.timeout.count() > 0) {
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeout.count()));
  }
  if (!settings_.user_agent.empty()) {
    curl_easy_setopt(h, CURLOPT_USERAGENT, settings_.user_agent.c_str());
  }
  if (share_) curl_easy_setopt(h, CURLOPT_SHARE, share_.get());
  return easy;
}

}  // namespace zl::creator
