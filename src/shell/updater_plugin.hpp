#pragma once
// The shell's updater as the page drives it: "check" reads the release feed
// of the configuration and answers the offered release ({version, notes,
// date}) or null; "download" and "install" refuse until the release's
// minisign signature can be checked with the configured key, so nothing
// unverified is ever installed. Blocking (network): run off the UI thread.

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

// Compares two dotted versions numerically ("0.8.15" < "0.9.0"); answers
// <0, 0, >0. Non-numeric parts compare as text.
int compare_versions(std::string_view a, std::string_view b);

}  // namespace zl::shell
