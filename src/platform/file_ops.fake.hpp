/*
 * Each operation first goes through record(), which runs the hook, logs and counts the call and
 * looks for a planned failure; only when there is none does the call go on to the Linux
 * operations. Opens that succeed pass through remember(), which notes the path under the
 * descriptor's number, so that later calls on that descriptor can be logged and matched by path.
 * One mutex guards the tables, but it is not held while the hook or the real operation runs.
 */
#pragma once
// Test double of FileOps: does the real work on disk, except that any call
// can be made to fail, either with a chosen Win32 code (its message then is
// Windows' text for that code) or with a chosen Linux errno (the message
// the Linux operations give). Records every call; a descriptor's calls are
// recorded with the path it was opened with. Install it with
// ScopedOverride<FileOps>. Thread-safe.

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"
#include "platform/seam.hpp"

namespace zl::platform {

class FakeFileOps final : public FileOps {
 public:
  enum class Op {
    move,
    copy_file,
    remove_file,
    remove_tree,
    open_existing_for_write,
    open_in_other_process,
    status,
    open_read,
    open_write,
    open_append,
    open_keep,
    create_new,
    read,
    read_at,
    write_all,
    write_at,
    set_length,
    set_mode,
    sync,
    reserve,
    remove_entry,
    make_folders,
    copy_link,
    set_path_mode,
  };

  // For descriptor calls `from` is the remembered path, or empty when the descriptor was not
  // opened through this double.
  struct Call {
    Op op;
    std::filesystem::path from;  // the one path of single-path operations
    std::filesystem::path to;
  };

  // The n-th call (1 for the first since this double was made) of `op`
  // fails with `win32_code`, doing nothing.
  void fail_call(Op op, int n, int win32_code) {
    std::lock_guard lock(mutex_);
    // Numbers count from the double's creation: after three calls of `op`, a failure set for n = 2
    // can no longer happen. Setting the same pair again replaces the earlier failure.
    scripted_[{op, n}] = fail(win32_error_text(win32_code), win32_code);
  }
  // Every later call of `op` from the next one on fails with `win32_code`.
  void fail_from_now(Op op, int win32_code) {
    std::lock_guard lock(mutex_);
    always_[op] = win32_code;
  }
  // The n-th call of `op` whose path holds `path_part` (counted among those
  // calls only) fails with the Linux error `errno_value`, doing nothing.
  void fail_on_path(Op op, std::string path_part, int n, int errno_value) {
    std::lock_guard lock(mutex_);
    // The rule's own counter starts at 0 here, so matching calls made before the rule was added do
    // not count, unlike in fail_call.
    on_path_.push_back({op, std::move(path_part), n, 0, false, os_failure(errno_value)});
  }
  // The same from the n-th such call on: that call and every later one fail
  // (a full disk stays full).
  void fail_on_path_from(Op op, std::string path_part, int n, int errno_value) {
    std::lock_guard lock(mutex_);
    on_path_.push_back({op, std::move(path_part), n, 0, true, os_failure(errno_value)});
  }

  // Runs before every call, on the calling thread and before any scripted
  // failure (a test may end a forked child there to stand for a kill).
  void before_each(std::function<void(const Call&)> hook) {
    std::lock_guard lock(mutex_);
    before_each_ = std::move(hook);
  }

  // Returns a copy, so the caller can walk it while other threads go on recording.
  std::vector<Call> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  // Includes the calls that were made to fail, since record() counts before it decides.
  int count(Op op) const {
    std::lock_guard lock(mutex_);
    auto found = counts_.find(op);
    return found == counts_.end() ? 0 : found->second;
  }

  Status move(const std::filesystem::path& from, const std::filesystem::path& to,
              bool replace_existing) override {
    if (auto failure = record(Op::move, from, to)) return *failure;
    return real().move(from, to, replace_existing);
  }
  Status copy_file(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (auto failure = record(Op::copy_file, from, to)) return *failure;
    return real().copy_file(from, to);
  }
  Status remove_file(const std::filesystem::path& path) override {
    if (auto failure = record(Op::remove_file, path, {})) return *failure;
    return real().remove_file(path);
  }
  Status remove_tree(const std::filesystem::path& path) override {
    if (auto failure = record(Op::remove_tree, path, {})) return *failure;
    return real().remove_tree(path);
  }
  Status remove_entry(const std::filesystem::path& path) override {
    if (auto failure = record(Op::remove_entry, path, {})) return *failure;
    return real().remove_entry(path);
  }
  Status make_folders(const std::filesystem::path& path) override {
    if (auto failure = record(Op::make_folders, path, {})) return *failure;
    return real().make_folders(path);
  }
  Status copy_link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (auto failure = record(Op::copy_link, from, to)) return *failure;
    return real().copy_link(from, to);
  }
  Status set_path_mode(const std::filesystem::path& path, unsigned mode) override {
    if (auto failure = record(Op::set_path_mode, path, {})) return *failure;
    return real().set_path_mode(path, mode);
  }
  Status open_existing_for_write(const std::filesystem::path& path) override {
    if (auto failure = record(Op::open_existing_for_write, path, {})) return *failure;
    return real().open_existing_for_write(path);
  }
  bool open_in_other_process(const std::filesystem::path& path) override {
    // There is no error to return here, so a planned failure shows as "in use" and its code is
    // dropped.
    if (record(Op::open_in_other_process, path, {})) return true;
    return real().open_in_other_process(path);
  }
  Result<FileStatus> status(const std::filesystem::path& path) override {
    if (auto failure = record(Op::status, path, {})) return *failure;
    return real().status(path);
  }
  Result<UniqueFd> open_read(const std::filesystem::path& path) override {
    if (auto failure = record(Op::open_read, path, {})) return *failure;
    return remember(real().open_read(path), path);
  }
  Result<UniqueFd> open_write(const std::filesystem::path& path, unsigned mode) override {
    if (auto failure = record(Op::open_write, path, {})) return *failure;
    return remember(real().open_write(path, mode), path);
  }
  Result<UniqueFd> open_append(const std::filesystem::path& path) override {
    if (auto failure = record(Op::open_append, path, {})) return *failure;
    return remember(real().open_append(path), path);
  }
  Result<UniqueFd> open_keep(const std::filesystem::path& path, unsigned mode) override {
    if (auto failure = record(Op::open_keep, path, {})) return *failure;
    return remember(real().open_keep(path, mode), path);
  }
  Result<UniqueFd> create_new(const std::filesystem::path& path, unsigned mode) override {
    if (auto failure = record(Op::create_new, path, {})) return *failure;
    return remember(real().create_new(path, mode), path);
  }
  Result<std::size_t> read(const UniqueFd& file, char* buffer, std::size_t size) override {
    // path_of() has released the mutex by the time record() takes it; the mutex is not recursive,
    // so nesting the two would deadlock.
    if (auto failure = record(Op::read, path_of(file), {})) return *failure;
    return real().read(file, buffer, size);
  }
  Result<std::size_t> read_at(const UniqueFd& file, std::uint64_t offset, char* buffer,
                              std::size_t size) override {
    if (auto failure = record(Op::read_at, path_of(file), {})) return *failure;
    return real().read_at(file, offset, buffer, size);
  }
  Status write_all(const UniqueFd& file, std::string_view bytes) override {
    if (auto failure = record(Op::write_all, path_of(file), {})) return *failure;
    return real().write_all(file, bytes);
  }
  Status write_at(const UniqueFd& file, std::uint64_t offset, std::string_view bytes) override {
    if (auto failure = record(Op::write_at, path_of(file), {})) return *failure;
    return real().write_at(file, offset, bytes);
  }
  Status set_length(const UniqueFd& file, std::uint64_t length) override {
    if (auto failure = record(Op::set_length, path_of(file), {})) return *failure;
    return real().set_length(file, length);
  }
  Status set_mode(const UniqueFd& file, unsigned mode) override {
    if (auto failure = record(Op::set_mode, path_of(file), {})) return *failure;
    return real().set_mode(file, mode);
  }
  Status sync(const UniqueFd& file) override {
    if (auto failure = record(Op::sync, path_of(file), {})) return *failure;
    return real().sync(file);
  }
  Status reserve(const std::filesystem::path& path, std::uint64_t length) override {
    if (auto failure = record(Op::reserve, path, {})) return *failure;
    return real().reserve(path, length);
  }

 private:
  // One planned failure by path. `seen` is the rule's running count of matching calls, which
  // record() raises.
  struct PathRule {
    Op op;
    std::string path_part;
    int n;
    int seen;
    bool from_then_on;
    Error error;
  };

  // Must not be file_ops(): with this double installed, that would lead back here and recurse
  // without end.
  static FileOps& real() { return linux_file_ops(); }

  Result<UniqueFd> remember(Result<UniqueFd> opened, const std::filesystem::path& path) {
    if (opened) {
      std::lock_guard lock(mutex_);
      // Assignment, not insertion: the system reuses a closed descriptor's number, and the new
      // path has to replace the old one. Entries are not dropped on close.
      opened_paths_[opened->get()] = path;
    }
    return opened;
  }
  std::filesystem::path path_of(const UniqueFd& file) const {
    std::lock_guard lock(mutex_);
    auto found = opened_paths_.find(file.get());
    return found == opened_paths_.end() ? std::filesystem::path() : found->second;
  }

  // Returns the error the call must fail with, or nothing when the real work should go ahead. Path
  // rules come first, then the failure for this call number, then the lasting one for the
  // operation.
  std::optional<Error> record(Op op, const std::filesystem::path& from,
                              const std::filesystem::path& to) {
    // The hook is copied under the lock and run without it, so it may call calls() or count() on
    // this double without deadlock. It sees the state before the current call is logged.
    std::function<void(const Call&)> hook;
    {
      std::lock_guard lock(mutex_);
      hook = before_each_;
    }
    if (hook) hook(Call{op, from, to});
    std::lock_guard lock(mutex_);
    calls_.push_back({op, from, to});
    // Counted from 1, as fail_call numbers its calls.
    const int n = ++counts_[op];
    std::optional<Error> failure;
    for (PathRule& rule : on_path_) {
      // Only `from` is searched, so a rule for a move or copy matches its source, not its target.
      // An empty path_part matches every path.
      if (rule.op != op || from.string().find(rule.path_part) == std::string::npos) continue;
      // Counts for each matching rule, even when an earlier one has already failed the call, so
      // the loop does not stop at the first hit.
      ++rule.seen;
      // With n = 2 and three matching calls, a plain rule fails only the second, while a
      // from_then_on rule fails the second and third.
      const bool hit = rule.from_then_on ? rule.seen >= rule.n : rule.seen == rule.n;
      // When several rules hit at once, the one added first gives the error.
      if (hit && !failure) failure = rule.error;
    }
    if (failure) return failure;
    // `n` also includes calls that a path rule failed, so such a call can use up the number
    // planned here.
    if (auto found = scripted_.find({op, n}); found != scripted_.end()) return found->second;
    if (auto found = always_.find(op); found != always_.end()) {
      return fail(win32_error_text(found->second), found->second);
    }
    return std::nullopt;
  }

  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  std::map<Op, int> counts_;
  // Keyed by operation and call number; entries stay after use, but each number comes up only
  // once.
  std::map<std::pair<Op, int>, Error> scripted_;
  std::map<Op, int> always_;
  std::vector<PathRule> on_path_;
  // Keyed by descriptor number, holding the path of its latest successful open.
  std::map<int, std::filesystem::path> opened_paths_;
  std::function<void(const Call&)> before_each_;
};

}  // namespace zl::platform
