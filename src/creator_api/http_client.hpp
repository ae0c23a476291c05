#pragma once
// HttpClient: the settings of an HTTP client on libcurl, shared by many
// exchanges at once. Safe for concurrent use: every exchange takes its own
// easy handle, and the handles share one DNS and TLS-session cache.
//
// Every client: redirects never followed (a 3xx answer comes back as it is),
// only http and https, proxies from the environment but never for the
// loopback names. A time-out and a user agent are set when given.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "core/curl_handles.hpp"
#include "model/result.hpp"

namespace zl::creator {

struct HttpClientSettings {
  // Limit on a whole exchange, from connecting until the body is read; zero
  // for none.
  std::chrono::milliseconds timeout{0};
  // The User-Agent header; empty for none.
  std::string user_agent;
};

class HttpClient {
 public:
  // A client with these settings, or the reason it could not be built.
  static Result<std::unique_ptr<HttpClient>> create(HttpClientSettings settings);
  // A client with libcurl's default settings (no time-out, no user agent, no
  // shared cache); it cannot fail to be made.
  static std::unique_ptr<HttpClient> with_defaults();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpClientSettings& settings() const { return settings_; }

  // A new easy handle carrying the client's settings; nullptr when libcurl
  // cannot make one.
  core::CurlEasy new_handle() const;

 private:
  HttpClient(HttpClientSettings settings, core::CurlShare share);
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void unlock(CURL*, curl_lock_data data, void* self);

  HttpClientSettings settings_;
  std::string no_proxy_;
  core::CurlShare share_;
  std::mutex locks_[CURL_LOCK_DATA_LAST];
};

}  // namespace zl::creator
