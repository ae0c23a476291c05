#include "install_manager/install_controls.hpp"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace zl::install {
namespace {

// One lock guarding a list of owned ids; created on first use, never freed.
class IdList {
 public:
  // Adds the id unless an equal one is present; answers whether it was added.
  bool add(std::string_view id) {
    std::lock_guard lock(mutex_);
    if (contains_locked(id)) return false;
    ids_.emplace_back(id);
    return true;
  }

  void remove(std::string_view id) {
    std::lock_guard lock(mutex_);
    std::erase_if(ids_, [id](const std::string& entry) { return entry == id; });
  }

  bool contains(std::string_view id) {
    std::lock_guard lock(mutex_);
    return contains_locked(id);
  }

 private:
  bool contains_locked(std::string_view id) const {
    return std::any_of(ids_.begin(), ids_.end(),
                       [id](const std::string& entry) { return entry == id; });
  }

  std::mutex mutex_;
  std::vector<std::string> ids_;
};

IdList& paused_installs() {
  static auto* list = new IdList();
  return *list;
}

IdList& cancelled_installs() {
  static auto* list = new IdList();
  return *list;
}

IdList& active_installs() {
  static auto* list = new IdList();
  return *list;
}

}  // namespace

bool is_paused_marker(std::string_view error_text) { return error_text == kPausedMarker; }
bool is_cancelled_marker(std::string_view error_text) { return error_text == kCancelledMarker; }

void mark_paused(std::string_view id) { paused_installs().add(id); }
void unmark_paused(std::string_view id) { paused_installs().remove(id); }
bool is_paused(std::string_view id) { return paused_installs().contains(id); }

void mark_cancelled(std::string_view id) { cancelled_installs().add(id); }
void unmark_cancelled(std::string_view id) { cancelled_installs().remove(id); }
bool is_cancelled(std::string_view id) { return cancelled_installs().contains(id); }

bool try_mark_installing(std::string_view id) { return active_installs().add(id); }
void unmark_installing(std::string_view id) { active_installs().remove(id); }
bool is_installing(std::string_view id) { return active_installs().contains(id); }

}  // namespace zl::install
