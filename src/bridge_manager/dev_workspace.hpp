#pragma once
// The development-workspace start of the bridge: a source tree found by
// walking up from the working directory, in which pnpm runs the bridge's
// dev script. Only builds configured with ZL_DEV_WORKSPACE_BRIDGE=ON try it.

#include <filesystem>
#include <optional>
#include <string>

#include "model/result.hpp"
#include "platform/process.hpp"

namespace zl::bridge {

// True when this build was configured with the workspace start.
bool dev_workspace_start_built();
// Whether a missing sidecar falls back to the workspace start: the build's
// setting, unless a ScopedDevWorkspaceStart says otherwise.
bool dev_workspace_start_enabled();

// Turns the workspace start on or off for the life of the object (tests).
class [[nodiscard]] ScopedDevWorkspaceStart {
 public:
  explicit ScopedDevWorkspaceStart(bool enabled);
  ~ScopedDevWorkspaceStart();
  ScopedDevWorkspaceStart(const ScopedDevWorkspaceStart&) = delete;
  ScopedDevWorkspaceStart& operator=(const ScopedDevWorkspaceStart&) = delete;

 private:
  int previous_;
};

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
