#pragma once
// Launching, stopping and listing running games. A started game is kept in
// RUNNING_GAMES and watched by one detached thread of its own; every end of
// a game reaches the page once as "zolvex://game-exited" with the id.
// Game ids are compared byte for byte. Safe from any thread.

#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::games {

inline constexpr std::string_view kGameExitedEvent = "zolvex://game-exited";

// Starts the installed game's executable with its folder as working
// directory, ZOLVEX_GAME_ID set and a process group of its own; answers
// "launched {id} pid={pid}". A game whose process still runs is not started
// again: "This game is already running."
Result<std::string> launch_game(std::string_view game_id);

// Ends the game's process group (when it runs): SIGTERM, then SIGKILL after
// a short grace; waits for the game and emits the game-exited event in
// every case.
void stop_game(std::string_view game_id);

// The ids of the running games, in no particular order.
std::vector<std::string> running_game_ids();

}  // namespace zl::games
