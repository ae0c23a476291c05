#pragma once
// Command arms of the install family; both run as tasks on the async runtime.
// Each function takes its command's decoded arguments and answers the
// command's JSON value or its error sentence.

#include "commands/answer.hpp"
#include "commands/invocation.hpp"
#include "model/game_manifest.hpp"

namespace zl::commands {

Answer install_game(const AppHandle& app, const GameManifest& manifest);
Answer verify_game_files(const GameManifest& manifest);

}  // namespace zl::commands
