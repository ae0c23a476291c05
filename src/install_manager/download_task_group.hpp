#pragma once
// The segment tasks of one download, run as tasks of the async runtime's
// worker pool. A segment blocks on the network for as long as its range
// takes, so each task runs its body inside block_in_place: the pool gets a
// stand-in thread meanwhile and can never be used up by segments or by the
// download that waits for them.

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "model/result.hpp"

namespace zl::install {

class DownloadTaskGroup {
 public:
  DownloadTaskGroup() = default;
  DownloadTaskGroup(const DownloadTaskGroup&) = delete;
  DownloadTaskGroup& operator=(const DownloadTaskGroup&) = delete;
  ~DownloadTaskGroup();  // waits for every task

  // Starts a task. A task that ends by throwing, or that the runtime drops,
  // answers "download task failed: {what}".
  void spawn(std::function<Status()> task);

  // True when every task has finished; otherwise waits up to `timeout`,
  // returning early once the last one finishes.
  bool wait_all_for(std::chrono::milliseconds timeout);
  bool all_finished();

  // Waits for every task and answers their results in spawn order.
  std::vector<Status> join_all();

 private:
  std::vector<std::future<Status>> futures_;
};

}  // namespace zl::install
