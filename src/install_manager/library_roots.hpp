#pragma once
// Where games live: the known library folders and the folder of one game.
// An id whose game folder name is empty is refused ("That game id is not
// valid."), so the library folder itself is never taken for a game's folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::install {

// The current library, the default library and the history folders, in that
// order, without folders equal to an earlier one; never fails.
std::vector<std::filesystem::path> known_library_roots();

// The first known library folder holding the game's folder with its record
// file in it.
std::optional<std::filesystem::path> find_installed_dir(std::string_view game_id);

// find_installed_dir, else the current library followed by the game folder name.
Result<std::filesystem::path> game_dir(std::string_view game_id);

// Command install_target: the folder the game is installed in, else the
// trimmed root (or the current library when it is empty) followed by the
// game folder name.
Result<std::string> install_target(std::string_view game_id, std::string_view root);

}  // namespace zl::install
