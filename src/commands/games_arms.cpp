/*
 * Turns the results of the games functions into answers for the page: a failed Result passes its
 * error on unchanged, and a success becomes text, a list, an optional text or null. No state is
 * kept between calls.
 */
#include "commands/games_arms.hpp"

#include "commands/game_launcher.hpp"
#include "commands/live_config.hpp"

namespace zl::commands {

Answer launch_game(const std::string& game_id) {
  auto launched = games::launch_game(game_id);
  if (!launched.ok()) return launched.error();
  return answer_text(*launched);
}

Answer stop_game(const std::string& game_id) {
  // The call reports nothing back, so the page gets null whether or not the game was running.
  games::stop_game(game_id);
  return answer_null();
}

Answer running_game_ids() { return answer_text_list(games::running_game_ids()); }

Answer read_game_live_config(const std::string& game_id) {
  auto config = games::read_game_live_config(game_id);
  if (!config.ok()) return config.error();
  // A missing settings file arrives here as a success without a value, not as an error.
  return answer_optional_text(*config);
}

Answer write_game_live_config(const std::string& game_id, const std::string& json) {
  if (auto written = games::write_game_live_config(game_id, json); !written.ok())
    return written.error();
  return answer_null();
}

Answer read_log_file(const std::string& name) {
  auto text = games::read_log_file(name);
  if (!text.ok()) return text.error();
  return answer_text(*text);
}

}  // namespace zl::commands
