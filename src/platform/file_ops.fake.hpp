#pragma once
// Test double of FileOps: does the real work on disk, except that any call
// can be made to fail with a chosen Win32 code (its message then is Windows'
// text for that code). Records every call. Install it with
// ScopedOverride<FileOps>. Thread-safe.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"
#include "platform/seam.hpp"

namespace zl::platform {

class FakeFileOps final : public FileOps {
 public:
  enum class Op { move, copy_file, remove_file, remove_tree, open_existing_for_write };

  struct Call {
    Op op;
    std::filesystem::path from;  // the one path of single-path operations
    std::filesystem::path to;
  };

  // The n-th call (1 for the first since this double was made) of `op`
  // fails with `win32_code`, doing nothing.
  void fail_call(Op op, int n, int win32_code) {
    std::lock_guard lock(mutex_);
    scripted_[{op, n}] = win32_code;
  }
  // Every later call of `op` from the next one on fails with `win32_code`.
  void fail_from_now(Op op, int win32_code) {
    std::lock_guard lock(mutex_);
    always_[op] = win32_code;
  }

  std::vector<Call> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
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
  Status open_existing_for_write(const std::filesystem::path& path) override {
    if (auto failure = record(Op::open_existing_for_write, path, {})) return *failure;
    return real().open_existing_for_write(path);
  }

 private:
  static FileOps& real() { return linux_file_ops(); }

  std::optional<Error> record(Op op, const std::filesystem::path& from,
                              const std::filesystem::path& to) {
    std::lock_guard lock(mutex_);
    calls_.push_back({op, from, to});
    const int n = ++counts_[op];
    std::optional<int> code;
    if (auto found = scripted_.find({op, n}); found != scripted_.end()) code = found->second;
    if (auto found = always_.find(op); !code && found != always_.end()) code = found->second;
    if (!code) return std::nullopt;
    return fail(win32_error_text(*code), *code);
  }

  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  std::map<Op, int> counts_;
  std::map<std::pair<Op, int>, int> scripted_;
  std::map<Op, int> always_;
};

}  // namespace zl::platform
