#include "install_manager/install_game.hpp"

#include <algorithm>
#include <string>

#include "core/log_writer.hpp"
#include "install_manager/game_folder_name.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_package.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/install_state.hpp"
#include "install_manager/running_games.hpp"

namespace zl::install {
namespace {

// Ids whose folder names are equal share every temporary and the game
// folder, so they count as one install.
bool same_install(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::string folder = safe_dir_name(a);
  return !folder.empty() && folder == safe_dir_name(b);
}

bool try_start_install(const std::string& id) {
  auto active = ACTIVE_INSTALLS().lock();
  if (std::any_of(active->begin(), active->end(),
                  [&](const std::string& other) { return same_install(id, other); })) {
    return false;
  }
  active->push_back(id);
  return true;
}

void remove_active_install(const std::string& id) {
  auto active = ACTIVE_INSTALLS().lock();
  std::erase(*active, id);
}

// Keeps the id in ACTIVE_INSTALLS for the life of the object.
class ActiveInstall {
 public:
  explicit ActiveInstall(std::string id) : id_(std::move(id)) {}
  ~ActiveInstall() { remove_active_install(id_); }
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
  if (!try_start_install(id)) {
    append_games_log("install for " + id + " refused: one is already running");
    std::string refusal = manifest.name + " is already downloading.";
    core::append_log("updater.log", "install failed: " + refusal);
    return fail(std::move(refusal));
  }

  Result<InstalledGame> outcome = fail("");
  {
    ActiveInstall active(id);
    unmark_cancelled(id);
    outcome = install_package(manifest, options);
  }
  if (outcome) {
    emit_install_progress(InstallProgress{id, InstallProgress::Complete{}});
  } else if (is_paused_marker(outcome.message())) {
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
