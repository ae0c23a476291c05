#include "shell/updater_plugin.hpp"
// GCC 12 reports false "maybe uninitialized" warnings on Result<json::Value> here.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "launcher_update/update_installer_path.hpp"
#include "launcher_update/update_signature.hpp"
#include "model/json_parse.hpp"

extern char** environ;

namespace zl::shell {

namespace {

std::vector<std::string> split_version(std::string_view v) {
  if (!v.empty() && (v.front() == 'v' || v.front() == 'V')) v.remove_prefix(1);
  v = v.substr(0, v.find_first_of("+-"));
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= v.size()) {
    auto dot = v.find('.', at);
    parts.emplace_back(
        v.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  return parts;
}

bool all_digits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

struct Sink {
  std::string body;
  std::size_t limit;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
  auto* sink = static_cast<Sink*>(out);
  if (sink->body.size() + size * count > sink->limit) return 0;
  sink->body.append(data, size * count);
  return size * count;
}

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// GET `url` into memory (at most `limit` bytes); `what` names it in errors.
Result<std::string> fetch(const std::string& url, const char* protocols, std::size_t limit,
                          long timeout_secs, const std::string& what) {
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return fail("could not reach " + what);
  Sink sink{std::string(), limit};
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeout_secs);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  CURLcode rc = curl_easy_perform(curl.get());
  if (rc != CURLE_OK) return fail("could not reach " + what + ": " + curl_easy_strerror(rc));
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299)
    return fail("could not reach " + what + ": status " + std::to_string(status));
  return std::move(sink.body);
}

Result<std::string> fetch_feed(const config::AppContext& context) {
  const auto& endpoints = context.config.updater.endpoints;
  if (endpoints.empty()) return fail("no release feed is configured");
  return fetch(endpoints.front(), "https,http", 4u << 20, 30, "the release feed");
}

// The one installer this updater downloaded and verified.
struct VerifiedDownload {
  std::mutex mutex;
  std::optional<std::filesystem::path> path;
};
VerifiedDownload& verified_download() {
  static VerifiedDownload v;
  return v;
}

Status download_verified(const config::AppContext& context) {
  auto body = fetch_feed(context);
  if (!body) return body.error();
  auto feed = json::parse_argument(*body);
  if (!feed || !feed->is_object()) return fail("the release feed answered something unexpected");
  auto release = release_for_this_platform(*feed);
  if (!release) return release.error();
  auto installer = fetch(release->url, "https", 1u << 30, 3600, "the release download");
  if (!installer) return installer.error();
  // The same check as the launcher's own update download.
  if (auto verified =
          update::verify_minisign(*installer, release->signature, context.config.updater.pubkey);
      !verified) {
    return verified.error();
  }
  auto path = update::update_installer_path();
  if (!path) return path.error();
  {
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(installer->data(), static_cast<std::streamsize>(installer->size()));
    if (!out) return fail("could not write " + path->string());
  }
  ::chmod(path->c_str(), 0700);
  std::lock_guard lock(verified_download().mutex);
  verified_download().path = *path;
  return {};
}

Status install_verified() {
  std::optional<std::filesystem::path> path;
  {
    std::lock_guard lock(verified_download().mutex);
    path = verified_download().path;
  }
  if (!path) return fail(std::string(kUpdateNotVerified));
  std::string program = path->string();
  std::string silent = "/S";
  char* argv[] = {program.data(), silent.data(), nullptr};
  pid_t pid = 0;
  if (int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ); rc != 0) {
    return fail("could not start the installer: " + std::string(std::strerror(rc)) + " (os error " +
                std::to_string(rc) + ")");
  }
  return {};
}

std::string text_member(const json::Value& v, std::string_view key) {
  const json::Value* m = v.find(key);
  return (m != nullptr && m->is_string()) ? m->as_string() : std::string();
}

}  // namespace

Result<ReleaseDownload> release_for_this_platform(const json::Value& feed) {
  const json::Value* platforms = feed.find("platforms");
  for (const char* key : {"linux-x86_64", "windows-x86_64"}) {
    const json::Value* entry = platforms == nullptr ? nullptr : platforms->find(key);
    if (entry == nullptr || !entry->is_object()) continue;
    ReleaseDownload r{text_member(*entry, "url"), text_member(*entry, "signature")};
    if (r.url.rfind("https://", 0) != 0) return fail("the release feed names no https download");
    if (r.signature.empty()) return fail(std::string(kUpdateNotVerified));
    return r;
  }
  return fail("the release feed offers nothing for this platform");
}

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
  json::Value none;
  if (name == "check") {
    auto body = fetch_feed(context);
    if (!body) return body.error();
    return offer_from_feed(*body, context.config.version);
  }
  if (name == "download" || name == "download_and_install") {
    if (auto downloaded = download_verified(context); !downloaded) return downloaded.error();
    if (name == "download") return none;
  }
  if (name == "install" || name == "download_and_install") {
    if (auto installed = install_verified(); !installed) return installed.error();
    return none;
  }
  return fail(std::string(command) + " is not supported on this platform.");
}

}  // namespace zl::shell
