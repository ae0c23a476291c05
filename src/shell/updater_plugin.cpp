#include "shell/updater_plugin.hpp"
// GCC 12 reports false "maybe uninitialized" warnings on Result<json::Value> here.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <curl/curl.h>

#include <memory>
#include <vector>

#include "model/json_parse.hpp"

namespace zl::shell {

namespace {

std::vector<std::string> split_version(std::string_view v) {
  if (!v.empty() && (v.front() == 'v' || v.front() == 'V')) v.remove_prefix(1);
  v = v.substr(0, v.find_first_of("+-"));
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= v.size()) {
    auto dot = v.find('.', at);
    parts.emplace_back(v.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  return parts;
}

bool all_digits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
  auto* body = static_cast<std::string*>(out);
  if (body->size() + size * count > (4u << 20)) return 0;  // a feed is small
  body->append(data, size * count);
  return size * count;
}

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

Result<std::string> fetch(const std::string& url) {
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return fail("could not reach the release feed");
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "https,http");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  CURLcode rc = curl_easy_perform(curl.get());
  if (rc != CURLE_OK) return fail(std::string("could not reach the release feed: ") + curl_easy_strerror(rc));
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    return fail("could not reach the release feed: status " + std::to_string(status));
  }
  return body;
}

std::string text_member(const json::Value& v, std::string_view key) {
  const json::Value* m = v.find(key);
  return (m != nullptr && m->is_string()) ? m->as_string() : std::string();
}

}  // namespace

int compare_versions(std::string_view a, std::string_view b) {
  auto pa = split_version(a), pb = split_version(b);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    std::string x = i < pa.size() ? pa[i] : "0", y = i < pb.size() ? pb[i] : "0";
    if (all_digits(x) && all_digits(y)) {
      x.erase(0, std::min(x.find_first_not_of('0'), x.size() - 1));
      y.erase(0, std::min(y.find_first_not_of('0'), y.size() - 1));
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

Result<json::Value> offer_from_feed(std::string_view body, std::string_view running) {
  auto feed = json::parse_argument(body);
  if (!feed || !feed->is_object() || text_member(*feed, "version").empty()) {
    return fail("the release feed answered something unexpected");
  }
  const std::string version = text_member(*feed, "version");
  json::Value answer;
  if (compare_versions(version, running) <= 0) return answer;
  std::string date = text_member(*feed, "pub_date");
  if (date.empty()) date = text_member(*feed, "date");
  json::Object offer;
  offer["version"] = json::Value(version);
  offer["currentVersion"] = json::Value(std::string(running));
  offer["notes"] = json::Value(text_member(*feed, "notes"));
  offer["date"] = json::Value(date);
  answer = json::Value(std::move(offer));
  return answer;
}

Result<json::Value> run_updater_command(const config::AppContext& context, std::string_view name,
                                        std::string_view command, const json::Value&) {
  if (name == "check") {
    const auto& endpoints = context.config.updater.endpoints;
    if (endpoints.empty()) return fail("no release feed is configured");
    auto body = fetch(endpoints.front());
    if (!body) return body.error();
    return offer_from_feed(*body, context.config.version);
  }
  if (name == "download" || name == "install" || name == "download_and_install") {
    return fail(std::string(kUpdateNotVerified));
  }
  return fail(std::string(command) + " is not supported on this platform.");
}

}  // namespace zl::shell
