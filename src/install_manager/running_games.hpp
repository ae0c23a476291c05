#pragma once
// RUNNING_GAMES: the games started by launch_game, each with the handle of
// its child process, keyed by game id (compared byte for byte). The launcher
// adds and removes them; an install refuses to replace a running game. Held
// in memory only, created on first use behind its own lock; a broken lock is
// a fatal internal error. Every function is safe from any thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zl::platform {
class ChildProcess;  // the platform layer's handle of a started child process
}  // namespace zl::platform

namespace zl::install {

// Keeps the game's process. A record of an earlier launch is replaced: its
// handle is dropped, its process keeps running untracked.
void keep_running_game(std::string_view game_id, std::shared_ptr<platform::ChildProcess> process);

// Removes the game's record and answers its process (null when none).
std::shared_ptr<platform::ChildProcess> take_running_game(std::string_view game_id);

bool is_game_running(std::string_view game_id);

// What one look at a game's process found.
enum class GameRun { not_tracked, running, ended };

// Looks whether the game's process has ended; an ended game (or one whose
// state cannot be read) is removed, so its handle is dropped and the process
// reaped.
GameRun check_running_game(std::string_view game_id);

// The ids of the running games, in no particular order.
std::vector<std::string> running_game_ids();

}  // namespace zl::install
