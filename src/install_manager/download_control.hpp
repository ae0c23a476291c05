#pragma once
// The halt token of one install or download: running, paused or cancelled.
// The one who started the job keeps it and may pause or cancel it from any
// thread. An install makes one token and hands it to every step: every
// segment and the single stream read it before each chunk and about ten
// times a second while no bytes arrive; unpacking, the patch and the check
// of the files read it before each entry. A token made for an install id
// also follows that id's marks in the install controls (the page's
// pause_install and cancel_install), which is how a game's or the launcher
// update's download is paused or cancelled. Cancelled wins over paused.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace zl::install {

enum class DownloadState { running, paused, cancelled };

class DownloadControl {
 public:
  // Changed only by its own pause() and cancel().
  DownloadControl() = default;
  // Also paused or cancelled while `install_id` is marked so.
  static DownloadControl following_marks(std::string_view install_id);

  DownloadControl(const DownloadControl&) = delete;
  DownloadControl& operator=(const DownloadControl&) = delete;
  DownloadControl(DownloadControl&& other) noexcept
      : own_(other.own_.load()), install_id_(std::move(other.install_id_)) {}

  void pause();
  void cancel();
  DownloadState state() const;
  bool cancelled() const { return state() == DownloadState::cancelled; }

 private:
  std::atomic<DownloadState> own_{DownloadState::running};
  std::optional<std::string> install_id_;
};

}  // namespace zl::install
