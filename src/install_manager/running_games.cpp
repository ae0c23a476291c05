/*
 * Keeps one process handle for each started game in a table shared by all threads, keyed by game
 * id. Every function holds the table's lock until it returns, so a lookup and the change that
 * follows it cannot be split by another thread.
 */
#include "install_manager/running_games.hpp"

#include <unordered_map>

#include "core/breakable_lock.hpp"
#include "platform/process.hpp"

namespace zl::install {
namespace {

using GameMap = std::unordered_map<std::string, std::shared_ptr<platform::ChildProcess>>;

// Created on first use and never destroyed, so watcher threads that still
// run while the process ends find it alive.
core::BreakableLock<GameMap>& RUNNING_GAMES() {
  static auto* const instance = new core::BreakableLock<GameMap>();
  return *instance;
}

}  // namespace

void keep_running_game(std::string_view game_id, std::shared_ptr<platform::ChildProcess> process) {
  auto games = RUNNING_GAMES().lock();
  // A second process under the same id replaces the first one's handle.
  games->insert_or_assign(std::string(game_id), std::move(process));
}

std::shared_ptr<platform::ChildProcess> take_running_game(std::string_view game_id) {
  auto games = RUNNING_GAMES().lock();
  const auto it = games->find(std::string(game_id));
  if (it == games->end()) return nullptr;
  // Moved out before the erase, so the table's reference passes to the caller.
  auto process = std::move(it->second);
  games->erase(it);
  return process;
}

bool is_game_running(std::string_view game_id) {
  auto games = RUNNING_GAMES().lock();
  // Tells only that an entry exists; unlike check_running_game it does not ask the process whether
  // it has ended.
  return games->contains(std::string(game_id));
}

GameRun check_running_game(std::string_view game_id) {
  auto games = RUNNING_GAMES().lock();
  const auto it = games->find(std::string(game_id));
  if (it == games->end()) return GameRun::not_tracked;
  if (it->second) {
    const auto exit = it->second->try_exit_code();
    // Running means the query worked and gave no exit code yet. A failed query or a null handle
    // counts as ended, and the entry is dropped below.
    if (exit.ok() && !exit->has_value()) return GameRun::running;
  }
  games->erase(it);
  return GameRun::ended;
}

// Returns copies in no particular order; a game may end or start as soon as the lock is released.
std::vector<std::string> running_game_ids() {
  std::vector<std::string> ids;
  auto games = RUNNING_GAMES().lock();
  ids.reserve(games->size());
  for (const auto& [id, process] : *games) ids.push_back(id);
  return ids;
}

}  // namespace zl::install
