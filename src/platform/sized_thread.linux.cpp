/*
 * Starts one pthread with a caller-chosen stack size, runs the job on it and blocks until it ends,
 * so the job's description can live on the caller's stack.
 */
#include "platform/sized_thread.hpp"

#include <pthread.h>

#include <string>

#include "platform/os_error.hpp"

namespace zl::platform {
namespace {

struct ThreadJob {
  const std::function<void()>* job;
  std::string name;
};

void* thread_main(void* arg) {
  auto* j = static_cast<ThreadJob*>(arg);
  // Linux refuses a name longer than 15 bytes plus its terminator and leaves the thread's name
  // unchanged, so the text is cut first.
  pthread_setname_np(pthread_self(), j->name.substr(0, 15).c_str());
  (*j->job)();
  return nullptr;
}

}  // namespace

Status run_on_sized_thread(const char* name, std::size_t stack_bytes,
                           const std::function<void()>& job) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  int rc = pthread_attr_setstacksize(&attr, stack_bytes);
  ThreadJob j{&job, name};
  pthread_t thread{};
  if (rc == 0) rc = pthread_create(&thread, &attr, thread_main, &j);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    return fail("unable to create thread with 8MiB stack: " + os_error_text(rc),
                win32_code_from_errno(rc));
  }
  pthread_join(thread, nullptr);
  return {};
}

}  // namespace zl::platform
