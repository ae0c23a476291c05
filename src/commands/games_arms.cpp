#include "commands/games_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer launch_game(const std::string& /*game_id*/) { return not_available_yet(); }

Answer stop_game(const std::string& /*game_id*/) { return not_available_yet(); }

Answer running_game_ids() { return not_available_yet(); }

Answer read_game_live_config(const std::string& /*game_id*/) { return not_available_yet(); }

Answer write_game_live_config(const std::string& /*game_id*/, const std::string& /*json*/) {
  return not_available_yet();
}

Answer read_log_file(const std::string& /*name*/) { return not_available_yet(); }

}  // namespace zl::commands
