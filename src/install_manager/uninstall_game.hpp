#pragma once
// Command uninstall_game: removes the game's folder with everything in it.

#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// Succeeds without effect when there is no folder; "cannot remove game: {}".
Status uninstall_game(std::string_view game_id);

}  // namespace zl::install
