/*
 * Runs a job on a new thread and lets the job itself report its thread id, stack size and name,
 * then checks that an impossible stack request comes back as an error.
 */
#include "main/startup_config_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <thread>

namespace zl::startup {
namespace {

TEST(run_on_sized_thread, runs_the_job_on_its_own_named_thread_with_the_stack_asked_for) {
  std::size_t stack = 0;
  std::string name;
  std::thread::id job_thread;
  auto ran = run_on_sized_thread("zl-gen-context-and-more", kConfigThreadStack, [&] {
    job_thread = std::this_thread::get_id();
    pthread_attr_t attr;
    // The attributes are read from inside the job, so they describe the running thread and not
    // merely what was requested.
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    char buf[32] = {};
    pthread_getname_np(pthread_self(), buf, sizeof buf);
    name = buf;
  });
  ASSERT_TRUE(ran.ok()) << ran.message();
  EXPECT_NE(job_thread, std::this_thread::get_id());
  // 0x800000 is 8 * 1024 * 1024 bytes, or 8 MiB. The system may give more, hence at least.
  EXPECT_GE(stack, std::size_t{0x800000});
  EXPECT_EQ(name, "zl-gen-context-");  // Linux keeps 15 bytes
}

TEST(run_on_sized_thread, an_impossible_stack_fails_with_the_start_up_text) {
  auto ran =
      run_on_sized_thread("zl-too-big", std::size_t{1} << 62, [] { FAIL() << "must not run"; });
  ASSERT_FALSE(ran.ok());
  EXPECT_EQ(ran.message().rfind("unable to create thread with 8MiB stack: ", 0), 0u)
      << ran.message();
}

}  // namespace
}  // namespace zl::startup
