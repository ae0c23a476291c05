#pragma once
// Command arms of the launcher self-update family.
// Each function takes its command's decoded arguments and answers the
// command's JSON value or its error sentence.

#include <cstdint>
#include <string>

#include "commands/answer.hpp"
#include "commands/invocation.hpp"

namespace zl::commands {

// Runs as a task.
Answer download_launcher_update(const AppHandle& app, const std::string& url, std::uint64_t size,
                                const std::string& signature);
Answer install_launcher_update(const AppHandle& app);
Answer launcher_update_ready();

}  // namespace zl::commands
