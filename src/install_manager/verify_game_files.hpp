#pragma once
// verify_game_files: checks an installed game's files against the version's
// published file list (fetched from the manifest's files url) by SHA-256 and
// answers a report of missing and corrupt files. Changes nothing on disk.
// Emits extracting progress after entries 0, 16, 32, ... and the last; a
// cancel mark of the id ends it with "Cancelled." at the next entry.

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/command_results.hpp"
#include "model/game_manifest.hpp"
#include "model/result.hpp"

namespace zl::install {

Result<VerifyReport> verify_game_files(const GameManifest& manifest);

// The file a list entry names inside the game folder ("/" and "\" both
// separate), or nothing when the path is absolute, has a drive or root, or
// holds a ".." component.
std::optional<std::filesystem::path> listed_file_path(const std::filesystem::path& game_folder,
                                                      std::string_view listed);

}  // namespace zl::install
