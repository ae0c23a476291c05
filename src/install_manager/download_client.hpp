#pragma once
// The HTTP client of one download: built fresh for every run_download
// call and shared (by shared_ptr) by its probe, its single stream and all its
// segment tasks. Safe for concurrent use: each transfer takes its own easy
// handle, and the handles share one DNS and TLS-session cache.
//
// Settings: redirects followed (at most 10); only http and https (or only
// https), also after a redirect; proxies from the environment, never for 127.0.0.1 and
// localhost; no time-out, user agent, extra header or compression; a
// transfer that moves less than 1 byte/s for `stall_window` fails.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "core/curl_handles.hpp"

namespace zl::install {

// The redirect rule of every download: follow at most 10, over the given
// protocols only (the first request and every redirect; http and https unless
// a client is https-only).
void follow_download_redirects(CURL* handle, const char* protocols = "http,https");

class DownloadClient {
 public:
  static std::shared_ptr<DownloadClient> create(std::chrono::seconds stall_window,
                                                bool https_only = false);

  DownloadClient(const DownloadClient&) = delete;
  DownloadClient& operator=(const DownloadClient&) = delete;

  // A new easy handle with the client's settings; nullptr when libcurl
  // cannot make one.
  core::CurlEasy new_handle() const;

 private:
  DownloadClient(std::chrono::seconds stall_window, bool https_only);
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void unlock(CURL*, curl_lock_data data, void* self);

  std::chrono::seconds stall_window_;
  const char* protocols_;
  std::string no_proxy_;
  core::CurlShare share_;
  std::mutex locks_[CURL_LOCK_DATA_LAST];
};

}  // namespace zl::install
