#pragma once
// A seam: each platform interface has one process-wide implementation, the
// Linux one by default; a test installs a double for the life of a
// ScopedOverride object.

#include <atomic>

namespace zl::platform {

namespace detail {
template <class Interface>
class Seam {
 public:
  // The installed double, else `fallback`.
  static Interface& current(Interface& fallback) {
    Interface* installed = installed_.load(std::memory_order_acquire);
    return installed != nullptr ? *installed : fallback;
  }
  static Interface* exchange(Interface* replacement) {
    return installed_.exchange(replacement, std::memory_order_acq_rel);
  }

 private:
  static inline std::atomic<Interface*> installed_{nullptr};
};
}  // namespace detail

// Makes `replacement` the implementation of `Interface` until destroyed; the
// previous one (the Linux default or an outer override) is then restored.
template <class Interface>
class [[nodiscard]] ScopedOverride {
 public:
  explicit ScopedOverride(Interface& replacement)
      : previous_(detail::Seam<Interface>::exchange(&replacement)) {}
  ~ScopedOverride() { detail::Seam<Interface>::exchange(previous_); }
  ScopedOverride(const ScopedOverride&) = delete;
  ScopedOverride& operator=(const ScopedOverride&) = delete;

 private:
  Interface* previous_;
};

}  // namespace zl::platform
