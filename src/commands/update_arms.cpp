#include "commands/update_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer download_launcher_update(const AppHandle& /*app*/, const std::string& /*url*/,
                                std::uint64_t /*size*/, const std::string& /*signature*/) {
  return not_available_yet();
}

Answer install_launcher_update(const AppHandle& /*app*/) { return not_available_yet(); }

Answer launcher_update_ready() { return not_available_yet(); }

}  // namespace zl::commands
