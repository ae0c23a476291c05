#pragma once
// The guard that keeps installs from replacing a folder that is not a game:
// with the library at a folder that holds other things, a game's folder name
// can match a folder of the user's own.

#include <filesystem>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// True when something is at the path that is not an empty folder and holds
// no record of the launcher's own (own_installed_record): not a game of
// ours, and not ours to replace.
bool is_foreign_folder(const std::filesystem::path& game_folder);

// Refuses such a folder with "{folder} already exists and is not a Zolvex
// game; choose another library folder.", and a folder whose record names
// another game id (one that maps to the same folder name) with "{folder}
// already holds {that game's name}; it was not replaced.".
Status refuse_foreign_folder(const std::filesystem::path& game_folder, std::string_view game_id);

}  // namespace zl::install
