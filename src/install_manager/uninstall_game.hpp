#pragma once
// Command uninstall_game: removes the game's folder with everything in it:
// everything but installed.json first, then the record, then the folder, so
// an uninstall that fails half way can be run again. A non-empty folder
// without a readable record is not a game: "That game is not installed.",
// and it is left untouched.

#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// Succeeds without effect when there is no folder; "cannot remove game: {}".
Status uninstall_game(std::string_view game_id);

}  // namespace zl::install
