#pragma once
// The guard that keeps a running game's files in place: a game counts as
// running while the launcher tracks its process or while any other process
// runs a program, or has a file mapped, from the game's folder.

#include <filesystem>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// True when the game runs (see above).
bool game_runs_from(std::string_view game_id, const std::filesystem::path& game_folder);

// Refuses a running game with "Close {name} before {doing} it." (the
// record's name; the id when the record cannot be read).
Status refuse_running_game(std::string_view game_id, const std::filesystem::path& game_folder,
                           std::string_view doing);

// Refuses a game whose folder an install is writing with "{name} is being
// updated. Wait for it or cancel it first." (the record's name; the id when
// the record cannot be read): the install's swap would undo an uninstall or
// a move, and a launch would run files the swap replaces.
Status refuse_updating_game(std::string_view game_id, const std::filesystem::path& game_folder);

}  // namespace zl::install
