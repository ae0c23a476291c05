#pragma once
// Where the launcher installer is downloaded: the application cache folder,
// "updates", "ZolvexLauncherSetup.exe"; the same path for every release.

#include <filesystem>

#include "model/result.hpp"

namespace zl::update {

inline constexpr const char* kInstallerFileName = "ZolvexLauncherSetup.exe";

// The installer's path; creates the updates folder (and its parents) on
// every call. Errors: "no cache directory: unknown path" when the cache
// folder cannot be resolved, "cannot create {folder}: {system error}".
Result<std::filesystem::path> update_installer_path();

}  // namespace zl::update
