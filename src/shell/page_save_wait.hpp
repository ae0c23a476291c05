#pragma once
// Before a window goes (its close, a reload, the application's exit), its page is asked to
// finish the saves it still holds, and the shell waits for the answer, but not for ever: it
// goes on once every asked page has answered, its window has gone, or the limit has passed,
// whichever comes first. Neutral: how a page is asked and the timer are given, so the wait
// is tested without GTK. Used on the UI thread.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zl::shell {

// How long a page may take to finish its saves before its window goes all the same.
inline constexpr std::chrono::milliseconds kPageSaveLimit{3000};

class PageSaveWait {
 public:
  // Asks the page of `label` to finish its saves; `answered` is called once it has.
  using Ask = std::function<void(const std::string& label, std::function<void()> answered)>;
  // Calls `fire` once, `delay` from now.
  using Timer = std::function<void(std::chrono::milliseconds delay, std::function<void()> fire)>;

  PageSaveWait(Ask ask, Timer timer, std::chrono::milliseconds limit = kPageSaveLimit);
  ~PageSaveWait();
  PageSaveWait(const PageSaveWait&) = delete;
  PageSaveWait& operator=(const PageSaveWait&) = delete;

  // Asks the pages of `labels` and runs `then` exactly once: when each has answered or its
  // window has gone, or when the limit has passed. No labels: `then` runs at once.
  void finish_saves(const std::vector<std::string>& labels, std::function<void()> then);

  // The window of `label` is gone: no wait holds for its page any longer.
  void window_gone(const std::string& label);

 private:
  struct Round;
  void forget_finished();

  Ask ask_;
  Timer timer_;
  std::chrono::milliseconds limit_;
  std::vector<std::weak_ptr<Round>> rounds_;
};

}  // namespace zl::shell
