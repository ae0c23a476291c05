#include "install_manager/parallel_unpack.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "install_manager/archive_entry.hpp"
#include "install_manager/install_controls.hpp"

namespace zl::install {
namespace {

constexpr std::uint64_t kNoFailure = std::numeric_limits<std::uint64_t>::max();

// What the workers share with the calling thread for one unpacking.
class UnpackRun {
 public:
  explicit UnpackRun(const PlannedUnpack& job) : job_(job) {}

  // A worker: takes the next group until none is left, writing its entries
  // in order; stops at a cancel.
  void work(zip_t* archive) noexcept {
    while (!cancelled_.load()) {
      const std::size_t group = next_group_.fetch_add(1);
      if (group >= job_.plan.groups.size()) break;
      for (const std::uint64_t index : job_.plan.groups[group]) {
        if (index > lowest_failure_.load()) break;
        if (cancelled_.load() || is_cancelled(job_.game_id)) {
          cancelled_.store(true);
          break;
        }
        if (!write_entry(archive, index)) break;
        {
          std::lock_guard lock(mutex_);
          ++completed_;
        }
        changed_.notify_all();
      }
    }
    {
      std::lock_guard lock(mutex_);
      ++finished_;
    }
    changed_.notify_all();
  }

  // On the calling thread, once every worker has started: counts finished
  // entries and reports progress until the workers are done or a cancel is
  // seen between two entries.
  void count(std::size_t workers) {
    const std::uint64_t total = job_.plan.paths.size();
    std::uint64_t counted = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return completed_ > counted || finished_ == workers; });
      const std::uint64_t completed = completed_;
      if (completed == counted) return;
      lock.unlock();
      while (counted < completed) {
        ++counted;
        if ((counted - 1) % 16 == 0 || counted == total) report(counted, total);
        if (counted < total && is_cancelled(job_.game_id)) {
          cancelled_.store(true);
          return;
        }
      }
      lock.lock();
    }
  }

  // After every worker has ended.
  Status outcome() {
    if (cancelled_.load()) return cancelled_error();
    std::lock_guard lock(mutex_);
    if (failure_) return *failure_;
    return {};
  }

 private:
  bool write_entry(zip_t* archive, std::uint64_t index) {
    try {
      auto entry = open_zip_entry(archive, index);
      if (!entry) return failed(index, fail("bad archive entry: " + entry.error().message));
      auto written = write_archive_entry(
          entry->get(), job_.plan.folders[index], job_.folder / job_.plan.paths[index],
          "extract failed: ", zip_entry_unix_mode(archive, index), zip_entry_size(archive, index));
      if (!written) return failed(index, written.error());
      return true;
    } catch (const std::exception& error) {
      return failed(index, fail(std::string("extract failed: ") + error.what()));
    }
  }

  // Keeps the failure when its index is the lowest so far; answers false.
  bool failed(std::uint64_t index, Error error) {
    std::lock_guard lock(mutex_);
    if (index < lowest_failure_.load()) {
      lowest_failure_.store(index);
      failure_ = std::move(error);
    }
    return false;
  }

  void report(std::uint64_t done, std::uint64_t total) const {
    if (job_.progress) {
      job_.progress(
          InstallProgress{std::string(job_.game_id), InstallProgress::Extracting{done, total}});
    }
  }

  const PlannedUnpack& job_;
  std::atomic<std::size_t> next_group_{0};
  std::atomic<std::uint64_t> lowest_failure_{kNoFailure};
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t completed_ = 0;  // guarded by mutex_, as are the two below
  std::size_t finished_ = 0;
  std::optional<Error> failure_;
};

}  // namespace

Status unpack_planned(const PlannedUnpack& job, ZipArchive archive, std::size_t workers) {
  std::vector<ZipArchive> archives;
  archives.push_back(std::move(archive));
  while (archives.size() < workers) {
    auto another = open_zip_archive(job.archive_path);
    if (!another) break;
    archives.push_back(std::move(*another));
  }
  UnpackRun run(job);
  {
    std::vector<std::jthread> threads;
    threads.reserve(archives.size());
    for (ZipArchive& handle : archives) {
      try {
        threads.emplace_back([&run, reader = handle.get()] { run.work(reader); });
      } catch (const std::system_error&) {
        break;
      }
    }
    if (threads.empty()) run.work(archives.front().get());
    run.count(std::max<std::size_t>(threads.size(), 1));
  }  // joins the workers
  return run.outcome();
}

}  // namespace zl::install
