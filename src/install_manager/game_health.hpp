#pragma once
// Command check_game_health: whether the installed copy of a game is still
// complete (folder present, executable present, size within 4096 bytes of
// the recorded size). Changes nothing on disk.

#include <string_view>

#include "model/command_results.hpp"
#include "model/result.hpp"

namespace zl::install {

Result<GameHealth> check_game_health(std::string_view game_id);

}  // namespace zl::install
