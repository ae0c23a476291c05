#pragma once
// Command arms of the library family: install controls, listing, location, moves, health, cache and
// drives. Each function takes its command's decoded arguments and answers the command's JSON value
// or its error sentence.

#include <optional>
#include <string>

#include "commands/answer.hpp"

namespace zl::commands {

Answer cancel_install(const std::string& game_id);
Answer pause_install(const std::string& game_id);
Answer resume_install(const std::string& game_id);
Answer list_installed_games();
Answer uninstall_game(const std::string& game_id);
Answer get_library_path();
Answer set_library_path(const std::string& path);
Answer install_target(const std::string& game_id, const std::optional<std::string>& root);
Answer move_installed_game(const std::string& game_id, const std::string& destination);
Answer check_game_health(const std::string& game_id);
Answer clear_install_cache();
Answer list_drives();

}  // namespace zl::commands
