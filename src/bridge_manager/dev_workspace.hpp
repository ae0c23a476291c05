#pragma once
// The development-workspace start of the bridge: a source tree found by
// walking up from the working directory, in which pnpm runs the bridge's
// dev script.

#include <filesystem>
#include <optional>
#include <string>

#include "model/result.hpp"
#include "platform/process.hpp"

namespace zl::bridge {

inline constexpr std::string_view kWorkspaceMarker = "pnpm-workspace.yaml";
// The working directory and up to 7 of its parents.
inline constexpr int kWorkspaceSearchDepth = 8;

// The nearest of `start` and its parents (at most kWorkspaceSearchDepth
// folders, stopping at the root) that holds a regular file (links followed)
// named pnpm-workspace.yaml; nothing when none does.
std::optional<std::filesystem::path> find_dev_workspace(const std::filesystem::path& start);

// The first absolute PATH entry holding an executable file named `program`.
// Relative entries are skipped, so a program is never taken from the
// workspace the child runs in. Error: the system text for a missing file.
Result<std::filesystem::path> find_on_absolute_path(const std::string& program);

// Starts "pnpm --filter @zolvex/event-bridge dev" directly (no command shell)
// in `workspace`, with the launcher's environment unchanged and its
// standard streams inherited. The error is the bare system text.
Result<platform::ChildProcess> start_dev_bridge(const std::filesystem::path& workspace);

}  // namespace zl::bridge
