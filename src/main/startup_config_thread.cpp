/*
 * Forwards a named job and its stack size to the platform's thread runner and returns that
 * runner's status unchanged.
 */
#include "main/startup_config_thread.hpp"

#include "platform/sized_thread.hpp"

namespace zl::startup {

Status run_on_sized_thread(const char* name, std::size_t stack_bytes,
                           const std::function<void()>& job) {
  return platform::run_on_sized_thread(name, stack_bytes, job);
}

}  // namespace zl::startup
