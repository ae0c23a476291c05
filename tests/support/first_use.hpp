#pragma once
// Checks of a process-wide static created on first use: however many threads
// ask for it at once, they all get the one object.

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace zl::test {

// Calls `accessor` from `threads` threads released together and answers
// whether every call answered the same address as the first.
template <class Accessor>
bool one_object_for_concurrent_first_callers(Accessor accessor, std::size_t threads = 8) {
  std::atomic<bool> go{false};
  std::vector<const void*> seen(threads, nullptr);
  std::vector<std::thread> callers;
  for (std::size_t i = 0; i < threads; ++i) {
    callers.emplace_back([&, i] {
      while (!go.load()) std::this_thread::yield();
      seen[i] = static_cast<const void*>(&accessor());
    });
  }
  go.store(true);
  for (auto& caller : callers) caller.join();
  for (const void* address : seen) {
    if (address == nullptr || address != seen.front()) return false;
  }
  return seen.front() == static_cast<const void*>(&accessor());
}

}  // namespace zl::test
