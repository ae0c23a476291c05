#pragma once
// The release feed as the shell's updater reads it: the offered release and
// the installer download of this platform.

#include <string>
#include <string_view>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kUpdateNotVerified =
    "The update could not be verified, so it was not installed.";
inline constexpr std::string_view kFeedUnexpected =
    "the release feed answered something unexpected";

// The offer of a release feed body: {version, currentVersion, notes, date}
// when its version is newer than `running`, null when not;
// kFeedUnexpected when the body is no feed.
Result<json::Value> offer_from_feed(std::string_view body, std::string_view running);

struct ReleaseDownload {
  std::string url;
  std::string signature;  // Base64 of the minisign signature file
};

// The download of this platform in a release feed: "platforms" member
// "linux-x86_64", else "windows-x86_64"; an https url (any url when
// `https_only` is off) and a signature.
Result<ReleaseDownload> release_for_this_platform(const json::Value& feed, bool https_only = true);

// Compares two dotted versions numerically ("0.8.15" < "0.9.0"); answers
// <0, 0, >0. Non-numeric parts compare as text.
int compare_versions(std::string_view a, std::string_view b);

}  // namespace zl::update
