#pragma once
// Reading the installed records (see installed_record_file.hpp) for one game
// and for the whole library.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "install_manager/installed_record_file.hpp"
#include "model/installed_game.hpp"
#include "model/result.hpp"

namespace zl::install {

// The record in the game's folder (game_dir), or nothing.
std::optional<InstalledGame> read_installed_record(std::string_view game_id);

// The game's folder followed by the record's executable; "That game is not
// installed.", "installed.json is unreadable", "That game's executable is
// outside its folder." or the library-location error.
Result<std::filesystem::path> installed_executable_path(std::string_view game_id);

// True when the executable path stays inside the game folder
// (path_inside_folder with every ".." refused).
bool executable_stays_inside(std::string_view executable);

// The executable's path below the game folder, "\" read as a separator as
// by the path rule ("bin\Start.sh" is "bin/Start.sh"); nothing when it
// does not stay inside.
std::optional<std::filesystem::path> executable_in_folder(std::string_view executable);

// Command list_installed_games: the readable records of every known library
// folder, the first one per id (byte-exact); never fails.
std::vector<InstalledGame> list_installed_games();

}  // namespace zl::install
