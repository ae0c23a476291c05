#include "install_manager/parallel_unpack.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "install_manager/archive_entry.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/zip_direct_reader.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

constexpr std::uint64_t kNoFailure = std::numeric_limits<std::uint64_t>::max();
// A worker takes a run of consecutive groups at a time: at most this many
// entries or (when the directory is known) compressed bytes, so that small
// entries cost little hand-out and a worker reads the archive in order.
constexpr std::size_t kMostEntriesPerRun = 64;
constexpr std::uint64_t kMostBytesPerRun = 1u << 20;
// The entries counted between two wake-ups of the calling thread: its
// progress goes out after the 1st, 17th, 33rd, ... entry.
constexpr std::uint64_t kProgressEvery = 16;

// How one worker reads its entries: straight from the archive file, with
// libzip for what that cannot read (through a handle shared under a lock),
// or through a libzip handle of its own.
struct WorkerReader {
  std::optional<ZipDirectReader> direct;
  zip_t* own_archive = nullptr;
};

// What the workers share with the calling thread for one unpacking.
class UnpackRun {
 public:
  UnpackRun(const PlannedUnpack& job, std::size_t workers, ZipArchive shared_archive)
      : job_(job), shared_archive_(std::move(shared_archive)), total_(job.plan.paths.size()) {
    cut_runs(workers);
  }

  // A worker: takes the next run of groups until none is left, writing each
  // group's entries in order; stops at a cancel.
  void work(WorkerReader& reader) noexcept {
    MadeFolders made;
    while (!cancelled_.load()) {
      const std::size_t run = next_run_.fetch_add(1);
      if (run + 1 >= run_starts_.size()) break;
      // A failure ends its group only: the groups after it may still hold
      // entries below it.
      for (std::size_t group = run_starts_[run]; group < run_starts_[run + 1] && !cancelled_.load();
           ++group) {
        write_group(reader, made, job_.plan.groups[group]);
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
    std::uint64_t counted = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return completed_.load() > counted || finished_ == workers; });
      const std::uint64_t completed = completed_.load();
      if (completed == counted) return;
      lock.unlock();
      while (counted < completed) {
        ++counted;
        if ((counted - 1) % kProgressEvery == 0 || counted == total_) report(counted);
        if (counted < total_ && job_.halt.cancelled()) {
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
  // Cuts the groups into runs (run_starts_ holds each run's first group and,
  // last, the number of groups). Runs stay short enough that every worker
  // gets several.
  void cut_runs(std::size_t workers) {
    const auto& groups = job_.plan.groups;
    const std::size_t entries_per_run = std::clamp<std::size_t>(
        total_ / (std::max<std::size_t>(workers, 1) * 4), 1, kMostEntriesPerRun);
    std::size_t entries = 0;
    std::uint64_t bytes = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
      if (group == 0 || entries >= entries_per_run || bytes >= kMostBytesPerRun) {
        run_starts_.push_back(group);
        entries = 0;
        bytes = 0;
      }
      entries += groups[group].size();
      if (job_.directory != nullptr) {
        for (const std::uint64_t index : groups[group])
          bytes += (*job_.directory)[index].compressed_size;
      }
    }
    run_starts_.push_back(groups.size());
  }

  // Writes the group's entries in order until one fails, one lies above the
  // lowest failure, or a cancel is seen.
  void write_group(WorkerReader& reader, MadeFolders& made,
                   const std::vector<std::uint64_t>& group) {
    for (const std::uint64_t index : group) {
      if (index > lowest_failure_.load()) return;
      if (cancelled_.load() || job_.halt.cancelled()) {
        cancelled_.store(true);
        return;
      }
      if (!write_entry(reader, made, index)) return;
      const std::uint64_t done = completed_.fetch_add(1) + 1;
      if ((done - 1) % kProgressEvery == 0 || done == total_) wake_counter();
    }
  }

  void wake_counter() {
    { std::lock_guard lock(mutex_); }
    changed_.notify_all();
  }

  bool write_entry(WorkerReader& reader, MadeFolders& made, std::uint64_t index) {
    try {
      if (reader.direct) {
        const ZipDirectoryEntry& entry = (*job_.directory)[index];
        const bool located = reader.direct->locate(entry);
        // A folder entry's local header is checked too, as libzip's open of it is.
        if (located && job_.plan.folders[index]) {
          auto written = write_archive_entry(nullptr, true, job_.folder / job_.plan.paths[index],
                                             "extract failed: ", unix_mode_of(entry));
          if (!written) return failed(index, written.error());
          return true;
        }
        if (located) {
          bool use_libzip = false;
          auto written = write_file_entry(
              [&](const EntryBytesSink& sink) -> Status {
                auto read = reader.direct->read(sink);
                if (!read) return read.error();
                use_libzip = *read == ZipDirectReader::Read::use_libzip;
                return {};
              },
              job_.folder / job_.plan.paths[index], "extract failed: ", unix_mode_of(entry),
              entry.size, &made);
          if (!written) return failed(index, written.error());
          if (!use_libzip) return true;
        }
      }
      if (reader.own_archive != nullptr) return write_with_libzip(reader.own_archive, made, index);
      std::lock_guard lock(shared_mutex_);
      if (!shared_archive_) {
        auto opened = open_zip_archive(job_.archive_path);
        if (!opened) return failed(index, fail("bad archive entry: " + opened.error().message));
        shared_archive_ = std::move(*opened);
      }
      return write_with_libzip(shared_archive_.get(), made, index);
    } catch (const std::exception& error) {
      return failed(index, fail(std::string("extract failed: ") + error.what()));
    }
  }

  bool write_with_libzip(zip_t* archive, MadeFolders& made, std::uint64_t index) {
    auto entry = open_zip_entry(archive, index);
    if (!entry) return failed(index, fail("bad archive entry: " + entry.error().message));
    const std::filesystem::path target = job_.folder / job_.plan.paths[index];
    const std::optional<std::uint32_t> mode = zip_entry_unix_mode(archive, index);
    Status written;
    if (job_.plan.folders[index]) {
      written = write_archive_entry(entry->get(), true, target, "extract failed: ", mode);
    } else {
      zip_file_t* reading = entry->get();
      written = write_file_entry(
          [reading](const EntryBytesSink& sink) {
            return read_zip_entry(reading, "extract failed: ", sink);
          },
          target, "extract failed: ", mode, zip_entry_size(archive, index), &made);
    }
    if (!written) return failed(index, written.error());
    return true;
  }

  // The mode libzip's zip_entry_unix_mode reads, from the directory record.
  static std::optional<std::uint32_t> unix_mode_of(const ZipDirectoryEntry& entry) {
    constexpr std::uint8_t kUnix = 3;
    const std::uint32_t mode = entry.external_attributes >> 16;
    if (entry.made_by_system != kUnix || mode == 0) return std::nullopt;
    return mode;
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

  void report(std::uint64_t done) const {
    if (job_.progress) {
      job_.progress(
          InstallProgress{std::string(job_.game_id), InstallProgress::Extracting{done, total_}});
    }
  }

  const PlannedUnpack& job_;
  ZipArchive shared_archive_;  // opened when first needed
  std::mutex shared_mutex_;    // guards shared_archive_
  const std::uint64_t total_;
  std::vector<std::size_t> run_starts_;
  std::atomic<std::size_t> next_run_{0};
  std::atomic<std::uint64_t> lowest_failure_{kNoFailure};
  std::atomic<bool> cancelled_{false};
  std::atomic<std::uint64_t> completed_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t finished_ = 0;  // guarded by mutex_, as is failure_
  std::optional<Error> failure_;
};

// True when every entry can be read straight from the file.
bool direct_reading_fits(const PlannedUnpack& job) {
  if (job.directory == nullptr || job.directory->size() != job.plan.paths.size()) return false;
  return std::all_of(
      job.directory->begin(), job.directory->end(),
      [](const ZipDirectoryEntry& entry) { return ZipDirectReader::can_read(entry); });
}

}  // namespace

Status unpack_planned(const PlannedUnpack& job, ZipArchive archive, std::size_t workers) {
  std::vector<ZipArchive> archives;
  std::vector<std::unique_ptr<WorkerReader>> readers;
  ZipArchive shared;
  if (direct_reading_fits(job)) {
    // Each worker reads through a descriptor of its own; libzip's one handle
    // serves what they cannot read.
    while (readers.size() < std::max<std::size_t>(workers, 1)) {
      auto file = platform::file_ops().open_read(job.archive_path);
      if (!file) break;
      auto reader = std::make_unique<WorkerReader>();
      reader->direct.emplace(std::move(*file), job.archive_size);
      readers.push_back(std::move(reader));
    }
  }
  if (readers.empty()) {
    if (!archive) {
      auto opened = open_zip_archive(job.archive_path);
      if (!opened) return fail("not a valid game package: " + opened.error().message);
      archive = std::move(*opened);
    }
    archives.push_back(std::move(archive));
    while (archives.size() < workers) {
      auto another = open_zip_archive(job.archive_path);
      if (!another) break;
      archives.push_back(std::move(*another));
    }
    for (ZipArchive& handle : archives) {
      readers.push_back(std::make_unique<WorkerReader>());
      readers.back()->own_archive = handle.get();
    }
  } else {
    shared = std::move(archive);
  }
  UnpackRun run(job, readers.size(), std::move(shared));
  {
    std::vector<std::jthread> threads;
    threads.reserve(readers.size());
    for (auto& reader : readers) {
      try {
        threads.emplace_back([&run, worker = reader.get()] { run.work(*worker); });
      } catch (const std::system_error&) {
        break;
      }
    }
    if (threads.empty()) run.work(*readers.front());
    run.count(std::max<std::size_t>(threads.size(), 1));
  }  // joins the workers
  return run.outcome();
}

}  // namespace zl::install
