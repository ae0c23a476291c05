/*
 * Performs one blocking exchange with the bridge: a fresh libcurl handle is set up, the body is
 * gathered through a callback and the status code is read once the transfer has succeeded. An HTTP
 * error status still counts as an answer; only a failed transfer becomes an error.
 */
#include "bridge_manager/loopback_http.hpp"

#include <curl/curl.h>

#include "bridge_manager/bridge_port.hpp"
#include "core/curl_handles.hpp"

namespace zl::bridge {

namespace {

// libcurl may call this several times for one body, so each piece is appended; returning any other
// count would abort the transfer.
size_t collect_body(char* data, size_t size, size_t count, void* sink) {
  static_cast<std::string*>(sink)->append(data, size * count);
  return size * count;
}

}  // namespace

Result<LoopbackAnswer> loopback_request(std::string_view method, std::string_view path,
                                        std::chrono::milliseconds time_limit) {
  core::ensure_curl_global_init();
  core::CurlEasy easy(curl_easy_init());
  if (!easy) return fail("could not create an HTTP client");

  const std::string url =
      "http://" + std::string(kBridgeHost) + ":" + std::to_string(BRIDGE_PORT) + std::string(path);
  LoopbackAnswer answer;
  char error_text[CURL_ERROR_SIZE] = {};
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");  // the bridge is always local
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(time_limit.count()));
  // Keeps libcurl from using signals for its time-outs, which is unsafe in a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer.body);
  if (method == "POST") {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // Without these two fields libcurl would fetch the POST body through its read callback, which
    // reads standard input by default.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, 0L);
  }

  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) {
    return fail(error_text[0] != '\0' ? std::string(error_text) : curl_easy_strerror(code));
  }
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

}  // namespace zl::bridge
