#include "commands/library_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer cancel_install(const std::string& /*game_id*/) { return not_available_yet(); }

Answer pause_install(const std::string& /*game_id*/) { return not_available_yet(); }

Answer resume_install(const std::string& /*game_id*/) { return not_available_yet(); }

Answer list_installed_games() { return not_available_yet(); }

Answer uninstall_game(const std::string& /*game_id*/) { return not_available_yet(); }

Answer get_library_path() { return not_available_yet(); }

Answer set_library_path(const std::string& /*path*/) { return not_available_yet(); }

Answer install_target(const std::string& /*game_id*/, const std::optional<std::string>& /*root*/) {
  return not_available_yet();
}

Answer move_installed_game(const std::string& /*game_id*/, const std::string& /*destination*/) {
  return not_available_yet();
}

Answer check_game_health(const std::string& /*game_id*/) { return not_available_yet(); }

Answer clear_install_cache() { return not_available_yet(); }

Answer list_drives() { return not_available_yet(); }

}  // namespace zl::commands
