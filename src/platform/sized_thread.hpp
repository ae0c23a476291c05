#pragma once
// One job on a thread of its own with a chosen stack size, waited for.

#include <cstddef>
#include <functional>

#include "model/result.hpp"

namespace zl::platform {

// Runs `job` on a new thread named `name` (at most 15 bytes are kept) with
// a stack of `stack_bytes`, and waits for it. Fails with "unable to create
// thread with 8MiB stack: {system error}" when the thread cannot be made.
Status run_on_sized_thread(const char* name, std::size_t stack_bytes,
                           const std::function<void()>& job);

}  // namespace zl::platform
