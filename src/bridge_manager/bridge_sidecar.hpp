#pragma once
// The shipped bridge program "zolvex-event-bridge" beside the launcher's
// executable, and how it is started as a sidecar.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "model/result.hpp"
#include "platform/process.hpp"

namespace zl::bridge {

inline constexpr std::string_view kSidecarProgram = "zolvex-event-bridge";

// The sidecar's full path when a regular file of that name lies beside the
// running executable; otherwise the reason, e.g.
// "zolvex-event-bridge not found beside the launcher: No such file or directory (os error 2)".
Result<std::filesystem::path> find_bridge_sidecar();

// The variables added to the sidecar's inherited environment:
// ZOLVEX_LAUNCHER_PID always; ZOLVEX_BRIDGE_PROVIDER, ZOLVEX_TIKTOOLS_API_KEY
// and ZOLVEX_TIKTOK_USERNAME only when `key` and `user` are both non-empty
// (taken untrimmed).
std::map<std::string, std::string> sidecar_environment(const std::string& key,
                                                       const std::string& user);

// Starts the sidecar without a console window; its output goes nowhere (it
// is never read, so it must not fill an unread pipe).
Result<platform::ChildProcess> spawn_bridge_sidecar(const std::filesystem::path& program,
                                                    std::map<std::string, std::string> environment);

}  // namespace zl::bridge
