/*
 * Merges a control's own state with the marks kept under an install id, if it has one. A cancel
 * from either side outranks a pause from either side.
 */
#include "install_manager/download_control.hpp"

#include "install_manager/install_controls.hpp"

namespace zl::install {

DownloadControl DownloadControl::following_marks(std::string_view install_id) {
  DownloadControl control;
  control.install_id_ = std::string(install_id);
  return control;
}

void DownloadControl::pause() {
  DownloadState expected = DownloadState::running;
  // Swaps only from running, so a pause that arrives after a cancel cannot undo it.
  own_.compare_exchange_strong(expected, DownloadState::paused);
}

void DownloadControl::cancel() { own_.store(DownloadState::cancelled); }

DownloadState DownloadControl::state() const {
  const DownloadState own = own_.load();
  if (own == DownloadState::cancelled) return own;
  if (install_id_ && is_cancelled(*install_id_)) return DownloadState::cancelled;
  if (own == DownloadState::paused) return own;
  if (install_id_ && is_paused(*install_id_)) return DownloadState::paused;
  return DownloadState::running;
}

}  // namespace zl::install
