#include "install_manager/install_game.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "core/log_writer.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_package.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/install_state.hpp"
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

// How long an install_game sent on a Resume waits for the install that is
// stopping for the lifted pause (a stop takes milliseconds; an install that
// never saw the pause runs to its end, which is waited for too).
constexpr auto kResumeWaitLimit = std::chrono::hours(1);
constexpr auto kResumeWaitPoll = std::chrono::milliseconds(5);

// After the install of the id has ended: what it ended with, unless it
// stopped for the pause (then the caller carries on with a fresh run).
std::optional<Result<InstalledGame>> take_handed_over(const std::string& id) {
  auto handed = HANDED_OVER_INSTALLS().lock();
  for (auto it = handed->begin(); it != handed->end(); ++it) {
    if (it->first != id) continue;
    Result<InstalledGame> outcome = std::move(it->second);
    handed->erase(it);
    if (!outcome && is_paused_stop(outcome.error())) return std::nullopt;
    return outcome;
  }
  return std::nullopt;
}

// The install of the id ends; an install_game waiting on a lifted pause
// gets its outcome.
void hand_over(const std::string& id, const Result<InstalledGame>& outcome) {
  if (!pause_lifted_while_installing(id)) return;
  forget_lifted_pause(id);
  auto handed = HANDED_OVER_INSTALLS().lock();
  std::erase_if(*handed, [&id](const auto& entry) { return entry.first == id; });
  handed->emplace_back(id, outcome);
}

enum class Turn { ours, refused, handed_over };

// Takes the install mark of the id. When an install of the same id holds it
// and its pause was lifted (a Resume right after Pause), waits until it has
// stopped: then the mark is ours, or that install's own end is the answer.
Turn take_install_turn(const std::string& id, std::optional<Result<InstalledGame>>& handed) {
  if (try_mark_installing(id)) {
    (void)take_handed_over(id);  // an outcome nobody waited for
    return Turn::ours;
  }
  if (!pause_lifted_while_installing(id)) return Turn::refused;
  const auto deadline = std::chrono::steady_clock::now() + kResumeWaitLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!is_installing(id)) {
      handed = take_handed_over(id);
      if (handed) return Turn::handed_over;
      if (try_mark_installing(id)) return Turn::ours;
    }
    std::this_thread::sleep_for(kResumeWaitPoll);
  }
  return Turn::refused;
}

}  // namespace

Result<InstalledGame> install_game(const GameManifest& manifest, const DownloadOptions& options) {
  const std::string& id = manifest.id;
  if (is_game_running(id)) {
    core::append_log("updater.log", "install refused, " + id + " is running");
    return fail("Close " + manifest.name + " before updating it.");
  }
  core::append_log("updater.log", "install started: " + id);
  std::optional<Result<InstalledGame>> handed;
  const Turn turn = take_install_turn(id, handed);
  if (turn == Turn::handed_over) return std::move(*handed);
  if (turn == Turn::refused) {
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
    // Heard while the mark is held, so a resumed install's events come after.
    if (outcome) {
      emit_install_progress(InstallProgress{id, InstallProgress::Complete{}});
    } else if (is_paused_stop(outcome.error())) {
      emit_install_progress(InstallProgress{id, InstallProgress::Paused{}});
    } else {
      emit_install_progress(InstallProgress{id, InstallProgress::Failed{outcome.message()}});
    }
    hand_over(id, outcome);
  }
  // After the page has heard: the package's removal is no part of the wait.
  if (outcome && !spent_package.empty()) (void)platform::file_ops().remove_file(spent_package);
  unmark_cancelled(id);

  if (outcome) {
    core::append_log("updater.log", "installed " + outcome->id + " v" + outcome->version);
  } else {
    core::append_log("updater.log", "install failed: " + outcome.message());
  }
  return outcome;
}

}  // namespace zl::install
