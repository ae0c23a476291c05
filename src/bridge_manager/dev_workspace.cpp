/*
 * Decides whether the workspace start may be tried, finds the workspace folder and runs pnpm in
 * it. The decision comes from the build's setting unless the process-wide override holds a value.
 * The folder search and the start do not consult that decision themselves, so a caller has to ask
 * first.
 */
#include "bridge_manager/dev_workspace.hpp"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/environment.hpp"
#include "platform/os_error.hpp"

namespace zl::bridge {

namespace {

// Lies outside 0 and 1, the two values an override stores, so a forced "off" stays distinct from
// no override.
constexpr int kNoOverride = -1;
std::atomic<int> start_override{kNoOverride};

bool regular_file_at(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);  // follows links
}

bool is_executable_file(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
         perms::none;
}

}  // namespace

bool dev_workspace_start_built() { return ZL_DEV_WORKSPACE_BRIDGE != 0; }

bool dev_workspace_start_enabled() {
  const int overridden = start_override.load();
  return overridden == kNoOverride ? dev_workspace_start_built() : overridden != 0;
}

// The exchange saves the earlier setting in the same atomic step; nested objects must end in
// reverse order for the destructors to restore the right one.
ScopedDevWorkspaceStart::ScopedDevWorkspaceStart(bool enabled)
    : previous_(start_override.exchange(enabled ? 1 : 0)) {}

ScopedDevWorkspaceStart::~ScopedDevWorkspaceStart() { start_override.store(previous_); }

std::optional<std::filesystem::path> find_dev_workspace(const std::filesystem::path& start) {
  std::filesystem::path folder = start;
  // From /a/b the loop looks in /a/b, /a and /, then stops because the parent of / is / itself.
  for (int examined = 0; examined < kWorkspaceSearchDepth; ++examined) {
    if (regular_file_at(folder / kWorkspaceMarker)) return folder;
    std::filesystem::path parent = folder.parent_path();
    if (parent == folder) break;  // the root
    folder = std::move(parent);
  }
  return std::nullopt;
}

Result<std::filesystem::path> find_on_absolute_path(const std::string& program) {
  const std::string path_value = platform::environment_variable("PATH").value_or("");
  std::string_view entries = path_value;
  while (true) {
    const std::size_t colon = entries.find(':');
    // Without a further colon the count is npos, so substr takes the whole last entry. An empty
    // entry is not absolute and is passed over.
    const std::filesystem::path entry(std::string(entries.substr(0, colon)));
    if (entry.is_absolute() && is_executable_file(entry / program)) return entry / program;
    if (colon == std::string_view::npos) break;
    entries.remove_prefix(colon + 1);
  }
  return platform::os_failure(ENOENT);
}

Result<platform::ChildProcess> start_dev_bridge(const std::filesystem::path& workspace) {
  auto pnpm = find_on_absolute_path("pnpm");
  if (!pnpm) return pnpm.error();
  platform::SpawnOptions options;
  options.program = *pnpm;
  options.args = {"--filter", "@zolvex/event-bridge", "dev"};
  options.working_dir = workspace;
  options.no_window = true;
  return platform::spawn_process(options);
}

}  // namespace zl::bridge
