#pragma once
// Test double of the registry: values in memory, with any Win32 code
// injectable into the next reads, key creations or writes. Install it with
// ScopedOverride<RegistryStore>. Thread-safe.

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "platform/os_error.hpp"
#include "platform/registry.hpp"
#include "platform/seam.hpp"

namespace zl::platform {

class FakeRegistryStore final : public RegistryStore {
 public:
  enum class Call { read, create_key, write };

  // The next `call` answers `code` instead of doing its work (queued in order).
  // get_value reads; create_key creates; set_value creates the key, then writes.
  void fail_next(Call call, long code) {
    std::lock_guard lock(mutex_);
    failures_[call].push_back(code);
  }

 protected:
  long read_value(const KeyPath& key, const std::string& name, RegValue* value) override {
    std::lock_guard lock(mutex_);
    if (long code = take_failure(Call::read); code != win32::kSuccess) return code;
    auto found = values_.find({key, name});
    if (found == values_.end()) return win32::kFileNotFound;
    *value = found->second;
    return win32::kSuccess;
  }

  long make_key(const KeyPath& /*key*/) override {
    std::lock_guard lock(mutex_);
    return take_failure(Call::create_key);
  }

  long write_value(const KeyPath& key, const std::string& name, const RegValue& value) override {
    std::lock_guard lock(mutex_);
    if (long code = take_failure(Call::write); code != win32::kSuccess) return code;
    values_[{key, name}] = value;
    return win32::kSuccess;
  }

 private:
  long take_failure(Call call) {
    auto& queue = failures_[call];
    if (queue.empty()) return win32::kSuccess;
    const long code = queue.front();
    queue.pop_front();
    return code;
  }

  std::mutex mutex_;
  std::map<std::pair<KeyPath, std::string>, RegValue> values_;
  std::map<Call, std::deque<long>> failures_;
};

}  // namespace zl::platform
