#include "install_manager/install_game.hpp"

#include <filesystem>
#include <string>

#include "core/log_writer.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_package.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/running_games.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

// Keeps the id marked as installing for the life of the object.
class ActiveInstall {
 public:
  explicit ActiveInstall(std::string id) : id_(std::move(id)) {}
  ~ActiveInstall() { unmark_installing(id_); }
  ActiveInstall(const ActiveInstall&) = delete;
  ActiveInstall& operator=(const ActiveInstall&) = delete;

 private:
  std::string id_;
};

}  // namespace

Result<InstalledGame> install_game(const GameManifest& manifest, const DownloadOptions& options) {
  const std::string& id = manifest.id;
  if (is_game_running(id)) {
    core::append_log("updater.log", "install refused, " + id + " is running");
    return fail("Close " + manifest.name + " before updating it.");
  }
  core::append_log("updater.log", "install started: " + id);
  if (!try_mark_installing(id)) {
    append_games_log("install for " + id + " refused: one is already running");
    std::string refusal = manifest.name + " is already downloading.";
    core::append_log("updater.log", "install failed: " + refusal);
    return fail(std::move(refusal));
  }

  Result<InstalledGame> outcome = fail("");
  std::filesystem::path spent_package;
  {
    ActiveInstall active(id);
    unmark_cancelled(id);
    if (auto installed = install_package(manifest, options)) {
      outcome = std::move(installed->record);
      spent_package = std::move(installed->spent_package);
    } else {
      outcome = installed.error();
    }
  }
  if (outcome) {
    emit_install_progress(InstallProgress{id, InstallProgress::Complete{}});
    // After the page has heard: the package's removal is no part of the wait.
    if (!spent_package.empty()) (void)platform::file_ops().remove_file(spent_package);
  } else if (is_paused_stop(outcome.error())) {
    emit_install_progress(InstallProgress{id, InstallProgress::Paused{}});
  } else {
    emit_install_progress(InstallProgress{id, InstallProgress::Failed{outcome.message()}});
  }
  unmark_cancelled(id);

  if (outcome) {
    core::append_log("updater.log", "installed " + outcome->id + " v" + outcome->version);
  } else {
    core::append_log("updater.log", "install failed: " + outcome.message());
  }
  return outcome;
}

}  // namespace zl::install
