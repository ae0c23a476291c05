#pragma once
// BreakableLock<T>: one mutual-exclusion lock around one value, which counts
// as broken once a holder has failed (an exception unwound through its guard)
// while holding it. A broken lock stays broken; holders then either answer
// their own defined result (lock_unless_broken) or end the process as a fatal
// internal error (lock). Safe from any thread.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace zl::core {

template <class T>
class BreakableLock {
 public:
  // Access to the value while the lock is held. Move-only; releasing it after
  // an exception started unwinding through it breaks the lock.
  class Guard {
   public:
    Guard(Guard&& other) noexcept
        : owner_(std::exchange(other.owner_, nullptr)),
          lock_(std::move(other.lock_)),
          exceptions_at_entry_(other.exceptions_at_entry_) {}
    Guard& operator=(Guard&&) = delete;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
      if (owner_ != nullptr && std::uncaught_exceptions() > exceptions_at_entry_) {
        owner_->broken_.store(true);
      }
    }

    T& operator*() const { return owner_->value_; }
    T* operator->() const { return &owner_->value_; }

   private:
    friend class BreakableLock;
    explicit Guard(BreakableLock& owner)
        : owner_(&owner), lock_(owner.mutex_), exceptions_at_entry_(std::uncaught_exceptions()) {}

    BreakableLock* owner_;
    std::unique_lock<std::mutex> lock_;
    int exceptions_at_entry_;
  };

  BreakableLock() = default;
  explicit BreakableLock(T initial) : value_(std::move(initial)) {}
  BreakableLock(const BreakableLock&) = delete;
  BreakableLock& operator=(const BreakableLock&) = delete;

  // Takes the lock for a holder with a defined answer to a broken lock:
  // nullopt (and the lock released again) when it is broken.
  [[nodiscard]] std::optional<Guard> lock_unless_broken() {
    Guard guard(*this);
    if (broken_.load()) return std::nullopt;
    return std::optional<Guard>(std::move(guard));
  }

  // Takes the lock for a holder to which a broken lock is a fatal internal
  // error: the process ends when it is broken.
  [[nodiscard]] Guard lock() {
    Guard guard(*this);
    if (broken_.load()) {
      std::fputs("fatal internal error: a process-wide lock was broken by a failed holder\n",
                 stderr);
      std::abort();
    }
    return guard;
  }

  bool is_broken() const { return broken_.load(); }

  // Marks the lock broken, exactly as a holder failing under it would.
  void mark_broken() { broken_.store(true); }
  // Makes a broken lock usable again; only tests need this.
  void clear_broken_for_test() { broken_.store(false); }

 private:
  std::mutex mutex_;
  std::atomic<bool> broken_{false};
  T value_{};
};

}  // namespace zl::core
