#pragma once
// The shell's updater as the page drives it: "check" reads the release feed
// of the configuration and answers the offered release ({version, notes,
// date}) or null; "download" fetches the release's installer and keeps it
// only when its minisign signature verifies with the configured key (the
// launcher update's own check); "install" starts only that verified file,
// with "/S". Blocking (network): run off the UI thread.

#include <string>
#include <string_view>

#include "config/app_context.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::shell {

inline constexpr std::string_view kUpdateNotVerified =
    "The update could not be verified, so it was not installed.";

Result<json::Value> run_updater_command(const config::AppContext& context, std::string_view name,
                                        std::string_view command, const json::Value& args);

// The offer of a release feed body: {version, notes, date} when its version
// is newer than `running`, null when not; an error when the body is no feed.
Result<json::Value> offer_from_feed(std::string_view body, std::string_view running);

struct ReleaseDownload {
  std::string url;
  std::string signature;  // Base64 of the minisign signature file
};

// The download of this platform in a release feed: "platforms" member
// "linux-x86_64", else "windows-x86_64"; an https url and a signature.
Result<ReleaseDownload> release_for_this_platform(const json::Value& feed);

// Compares two dotted versions numerically ("0.8.15" < "0.9.0"); answers
// <0, 0, >0. Non-numeric parts compare as text.
int compare_versions(std::string_view a, std::string_view b);

}  // namespace zl::shell
