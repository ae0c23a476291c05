/*
 * Decides from a release feed whether a newer version is on offer, and separately picks the
 * installer download. Members that are absent or not strings are read as empty text, so both paths
 * treat missing and blank alike. Versions are compared part by part as strings, without conversion
 * to integers.
 */
#include "launcher_update/release_feed.hpp"

#include <algorithm>
#include <vector>

#include "model/json_parse.hpp"

namespace zl::update {

namespace {

std::vector<std::string> split_version(std::string_view v) {
  if (!v.empty() && (v.front() == 'v' || v.front() == 'V')) v.remove_prefix(1);
  // Everything from the first "+" or "-" is dropped: "v1.2.0-rc1" gives "1", "2", "0" and so
  // compares equal to "1.2.0".
  v = v.substr(0, v.find_first_of("+-"));
  std::vector<std::string> parts;
  std::size_t at = 0;
  // With <=, an empty text still gives one empty part, and "1." gives "1" and "".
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

std::string text_member(const json::Value& v, std::string_view key) {
  const json::Value* m = v.find(key);
  return (m != nullptr && m->is_string()) ? m->as_string() : std::string();
}

}  // namespace

Result<ReleaseDownload> release_for_this_platform(const json::Value& feed, bool https_only) {
  const json::Value* platforms = feed.find("platforms");
  // The first key holding an object decides: if its url or signature is refused, the next key is
  // not tried.
  for (const char* key : {"linux-x86_64", "windows-x86_64"}) {
    const json::Value* entry = platforms == nullptr ? nullptr : platforms->find(key);
    if (entry == nullptr || !entry->is_object()) continue;
    ReleaseDownload r{text_member(*entry, "url"), text_member(*entry, "signature")};
    if (https_only && r.url.rfind("https://", 0) != 0)
      return fail("the release feed names no https download");
    if (r.signature.empty()) return fail(std::string(kUpdateNotVerified));
    return r;
  }
  return fail("the release feed offers nothing for this platform");
}

int compare_versions(std::string_view a, std::string_view b) {
  auto pa = split_version(a), pb = split_version(b);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    // Missing parts count as "0", so "1.2" equals "1.2.0".
    std::string x = i < pa.size() ? pa[i] : "0", y = i < pb.size() ? pb[i] : "0";
    if (all_digits(x) && all_digits(y)) {
      // Leading zeros go but the last digit stays: "007" becomes "7" and "000" becomes "0". After
      // that the longer number is the larger, so "10" beats "9" and no length can overflow; equal
      // lengths compare correctly as text.
      x.erase(0, std::min(x.find_first_not_of('0'), x.size() - 1));
      y.erase(0, std::min(y.find_first_not_of('0'), y.size() - 1));
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

Result<json::Value> offer_from_feed(std::string_view body, std::string_view running) {
  const auto parsed = json::parse_argument(body);
  if (!parsed || !parsed->is_object() || text_member(*parsed, "version").empty()) {
    return fail(std::string(kFeedUnexpected));
  }
  const json::Value& feed = *parsed;
  const std::string version = text_member(feed, "version");
  // An equal or older version also answers null, so no downgrade is offered.
  if (compare_versions(version, running) <= 0) return json::Value();
  std::string date = text_member(feed, "pub_date");
  // "pub_date" wins over "date"; with neither, the offer carries an empty date.
  if (date.empty()) date = text_member(feed, "date");
  json::Object offer;
  offer.emplace("version", version);
  offer.emplace("currentVersion", std::string(running));
  offer.emplace("notes", text_member(feed, "notes"));
  offer.emplace("date", date);
  // GCC 12 wrongly reports the moved object as maybe uninitialised here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
  return json::Value(std::move(offer));
#pragma GCC diagnostic pop
}

}  // namespace zl::update
