#pragma once
// The exit watcher of one launched game: every 500 ms it asks, without
// waiting, whether the game's process has ended; when it has, it removes the
// record, logs "game exited: {id}" and emits the game-exited event. It ends
// silently once the id has no record (stopped, or reported by another watcher).

#include <string>

namespace zl::games {

// Body of the watcher thread.
void watch_game_exit(std::string game_id);

// Starts the watcher on a new detached thread.
void start_exit_watcher(std::string game_id);

// Sends "zolvex://game-exited" with the id as a JSON string.
void emit_game_exited(const std::string& game_id);

}  // namespace zl::games
