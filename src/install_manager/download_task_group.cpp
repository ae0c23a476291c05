/*
 * Runs callables on the runtime's pool and turns a throw or a failed start into a Status for that
 * task. The destructor waits for futures that were not joined, so whatever a task refers to must
 * be declared before the group.
 */
#include "install_manager/download_task_group.hpp"

#include <exception>

#include "core/runtime.hpp"

namespace zl::install {
namespace {

Status task_failed(const std::string& description) {
  return fail("download task failed: " + description);
}

}  // namespace

DownloadTaskGroup::~DownloadTaskGroup() {
  for (auto& future : futures_) {
    if (future.valid()) future.wait();
  }
}

void DownloadTaskGroup::spawn(std::function<Status()> task) {
  auto& pool = core::runtime();
  try {
    futures_.push_back(
        pool.spawn_future([&pool, task = std::move(task)] { return pool.block_in_place(task); }));
  } catch (const std::exception& thrown) {
    // A ready future keeps the task's place in the spawn order.
    std::promise<Status> failed;
    failed.set_value(task_failed(thrown.what()));
    futures_.push_back(failed.get_future());
  }
}

bool DownloadTaskGroup::wait_all_for(std::chrono::milliseconds timeout) {
  // One deadline for the whole list: three slow tasks share the timeout instead of tripling it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (auto& future : futures_) {
    if (future.wait_until(deadline) != std::future_status::ready) return false;
  }
  return true;
}

bool DownloadTaskGroup::all_finished() { return wait_all_for(std::chrono::milliseconds(0)); }

std::vector<Status> DownloadTaskGroup::join_all() {
  std::vector<Status> results;
  for (auto& future : futures_) {
    try {
      // get rethrows what the task threw; catching it per future keeps the results aligned with
      // the spawn indexes.
      results.push_back(future.get());
    } catch (const std::exception& thrown) {
      results.push_back(task_failed(thrown.what()));
    } catch (...) {
      results.push_back(task_failed("unknown exception"));
    }
  }
  futures_.clear();
  return results;
}

}  // namespace zl::install
