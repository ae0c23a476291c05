#include "install_manager/install_controls.hpp"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "install_manager/game_folder_name.hpp"
#include "install_manager/install_state.hpp"

namespace zl::install {
namespace {

using IdList = core::BreakableLock<std::vector<std::string>>;

bool contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::any_of(ids.begin(), ids.end(),
                     [id](const std::string& entry) { return entry == id; });
}

// Adds the id unless an equal one is present; answers whether it was added.
bool add(IdList& list, std::string_view id) {
  auto ids = list.lock();
  if (contains(*ids, id)) return false;
  ids->emplace_back(id);
  return true;
}

// Removes every entry equal to the id, keeping the order of the others.
void remove(IdList& list, std::string_view id) {
  auto ids = list.lock();
  std::erase_if(*ids, [id](const std::string& entry) { return entry == id; });
}

// Ids whose folder names are equal share every temporary and the game
// folder, so they count as one install.
bool same_install(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const std::string folder = safe_dir_name(a);
  return !folder.empty() && folder == safe_dir_name(b);
}

bool has(IdList& list, std::string_view id) {
  auto ids = list.lock();
  return contains(*ids, id);
}

// How many installs are marked cancelled: the unpacking's workers ask before
// every entry, and with none marked (and the list sound) the answer needs no
// lock, so they do not queue on it.
std::atomic<std::size_t>& cancelled_count() {
  static std::atomic<std::size_t> count{0};
  return count;
}

}  // namespace

Error paused_error() { return Error{std::string(kPausedMarker), 0, Halt::paused}; }
Error cancelled_error() { return Error{std::string(kCancelledMarker), 0, Halt::cancelled}; }

void mark_paused(std::string_view id) { add(PAUSED_INSTALLS(), id); }
void unmark_paused(std::string_view id) {
  remove(PAUSED_INSTALLS(), id);
  if (is_installing(id)) add(LIFTED_PAUSES(), id);
}
bool is_paused(std::string_view id) { return has(PAUSED_INSTALLS(), id); }

void mark_cancelled(std::string_view id) {
  auto ids = CANCELLED_INSTALLS().lock();
  if (!contains(*ids, id)) ids->emplace_back(id);
  cancelled_count().store(ids->size());
}
void unmark_cancelled(std::string_view id) {
  auto ids = CANCELLED_INSTALLS().lock();
  std::erase_if(*ids, [id](const std::string& entry) { return entry == id; });
  cancelled_count().store(ids->size());
}
bool is_cancelled(std::string_view id) {
  auto& list = CANCELLED_INSTALLS();
  // A broken list still ends the process here, as every other use does.
  if (cancelled_count().load() == 0 && !list.is_broken()) return false;
  return has(list, id);
}

bool try_mark_installing(std::string_view id) {
  auto ids = ACTIVE_INSTALLS().lock();
  if (std::any_of(ids->begin(), ids->end(),
                  [id](const std::string& other) { return same_install(id, other); })) {
    return false;
  }
  ids->emplace_back(id);
  return true;
}
void unmark_installing(std::string_view id) { remove(ACTIVE_INSTALLS(), id); }
bool is_installing(std::string_view id) { return has(ACTIVE_INSTALLS(), id); }
bool pause_lifted_while_installing(std::string_view id) { return has(LIFTED_PAUSES(), id); }
void forget_lifted_pause(std::string_view id) { remove(LIFTED_PAUSES(), id); }
bool is_installing_game_folder_of(std::string_view id) {
  auto ids = ACTIVE_INSTALLS().lock();
  return std::any_of(ids->begin(), ids->end(),
                     [id](const std::string& other) { return same_install(id, other); });
}

}  // namespace zl::install
