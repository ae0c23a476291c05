/*
 * Runs an installation or a file check for one manifest and turns the outcome into JSON, or hands
 * the error back unchanged.
 */
#include "commands/install_arms.hpp"

#include "install_manager/install_game.hpp"
#include "install_manager/verify_game_files.hpp"
#include "model/command_results.hpp"
#include "model/installed_game.hpp"

namespace zl::commands {

Answer install_game(const AppHandle& /*app*/, const GameManifest& manifest) {
  auto installed = install::install_game(manifest);
  if (!installed) return installed.error();
  // The value is moved out of `installed`, so nothing may read it after this line.
  return installed_game_result_json(std::move(installed).value());
}

Answer verify_game_files(const GameManifest& manifest) {
  auto report = install::verify_game_files(manifest);
  if (!report) return report.error();
  return verify_report_json(std::move(report).value());
}

}  // namespace zl::commands
