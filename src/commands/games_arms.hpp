#pragma once
// Command arms of the games family: launch, stop, running ids, LIVE configuration and log files.
// Each function takes its command's decoded arguments and answers the
// command's JSON value or its error sentence.

#include <string>

#include "commands/answer.hpp"

namespace zl::commands {

Answer launch_game(const std::string& game_id);
Answer stop_game(const std::string& game_id);
Answer running_game_ids();
Answer read_game_live_config(const std::string& game_id);
Answer write_game_live_config(const std::string& game_id, const std::string& json);
Answer read_log_file(const std::string& name);

}  // namespace zl::commands
