/*
 * Prepares curl handles that differ in nothing but the transfer they are given. The constructor
 * fixes the protocols and proxy exceptions and sets up a share object; new_handle copies these
 * settings onto a fresh easy handle and attaches the share. A handle must be gone before its
 * client, because it goes on using the client's share and mutexes.
 */
#include "install_manager/download_client.hpp"

#include "core/curl_settings.hpp"

namespace zl::install {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferBytes = 1024 * 1024;

}  // namespace

std::shared_ptr<DownloadClient> DownloadClient::create(std::chrono::seconds stall_window,
                                                       bool https_only) {
  // Must come before the constructor, which already calls into libcurl to make the share.
  core::ensure_curl_global_init();
  return std::shared_ptr<DownloadClient>(new DownloadClient(stall_window, https_only));
}

DownloadClient::DownloadClient(std::chrono::seconds stall_window, bool https_only)
    : stall_window_(stall_window),
      protocols_(https_only ? "https" : "http,https"),
      no_proxy_(core::no_proxy_list()),
      share_(curl_share_init()) {
  if (share_) {
    curl_share_setopt(share_.get(), CURLSHOPT_LOCKFUNC, &DownloadClient::lock);
    curl_share_setopt(share_.get(), CURLSHOPT_UNLOCKFUNC, &DownloadClient::unlock);
    // The lock callbacks get this pointer back, so the object must stay at its address; the
    // deleted copy operations see to that.
    curl_share_setopt(share_.get(), CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
}

void DownloadClient::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // One mutex for each kind of shared data, so a DNS look-up does not wait for TLS-session access.
  static_cast<DownloadClient*>(self)->locks_[data].lock();
}

void DownloadClient::unlock(CURL*, curl_lock_data data, void* self) {
  static_cast<DownloadClient*>(self)->locks_[data].unlock();
}

core::CurlEasy DownloadClient::new_handle() const {
  core::CurlEasy easy(curl_easy_init());
  if (!easy) return easy;
  CURL* h = easy.get();
  // Keeps libcurl from using signals, which do not mix with transfers on several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols_);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols_);
  curl_easy_setopt(h, CURLOPT_NOPROXY, no_proxy_.c_str());
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall_window_.count()));
  curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  if (share_) curl_easy_setopt(h, CURLOPT_SHARE, share_.get());
  return easy;
}

}  // namespace zl::install
