#pragma once
// SHARED_HTTP_CLIENT: the one HTTP client of the creator backend client,
// built on first use (exactly once, also when several threads arrive
// together) and never destroyed. No lock: it serves several exchanges at
// once. Settings: 45 s for each whole exchange, redirects not followed, the
// user agent "ZolvexLauncher/0.1.1"; when a client with these settings cannot
// be built, one with the default settings takes its place.

#include <chrono>
#include <string_view>

#include "creator_api/http_client.hpp"

namespace zl::creator {

inline constexpr std::chrono::seconds kSharedClientTimeout{45};
inline constexpr std::string_view kLauncherUserAgent = "ZolvexLauncher/0.1.1";

const HttpClient& SHARED_HTTP_CLIENT();

}  // namespace zl::creator
