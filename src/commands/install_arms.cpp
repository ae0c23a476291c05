#include "commands/install_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer install_game(const AppHandle& /*app*/, const GameManifest& /*manifest*/) {
  return not_available_yet();
}

Answer verify_game_files(const GameManifest& /*manifest*/) { return not_available_yet(); }

}  // namespace zl::commands
