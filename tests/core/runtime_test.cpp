#include "core/runtime.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using zl::core::Runtime;
using zl::core::RuntimeOptions;

constexpr auto kGenerous = 10s;

// Two tasks occupy both threads of a two-thread pool, then each waits for
// eight child tasks: the children must still find threads.
TEST(RuntimeTest, TasksWaitingForChildTasksDoNotExhaustThePool) {
  Runtime runtime(RuntimeOptions{.worker_threads = 2});
  std::latch both_parents_running(2);
  std::atomic<int> children_done{0};
  auto parent = [&] {
    both_parents_running.arrive_and_wait();
    std::vector<std::future<int>> children;
    for (int i = 0; i < 8; ++i) {
      children.push_back(runtime.spawn_future([&children_done, i] {
        std::this_thread::sleep_for(5ms);
        ++children_done;
        return i;
      }));
    }
    runtime.wait_all(children);
    int sum = 0;
    for (auto& child : children) sum += child.get();
    return sum;
  };
  auto first = runtime.spawn_future(parent);
  auto second = runtime.spawn_future(parent);
  ASSERT_EQ(first.wait_for(kGenerous), std::future_status::ready);
  ASSERT_EQ(second.wait_for(kGenerous), std::future_status::ready);
  EXPECT_EQ(first.get(), 28);
  EXPECT_EQ(second.get(), 28);
  EXPECT_EQ(children_done.load(), 16);
}

// A waiting task whose child itself waits for a grandchild, on one thread.
TEST(RuntimeTest, NestedWaitsOnASingleThreadComplete) {
  Runtime runtime(RuntimeOptions{.worker_threads = 1});
  auto top = runtime.spawn_future([&runtime] {
    return runtime.join(runtime.spawn_future(
        [&runtime] { return runtime.join(runtime.spawn_future([] { return 7; })) + 1; }));
  });
  ASSERT_EQ(top.wait_for(kGenerous), std::future_status::ready);
  EXPECT_EQ(top.get(), 8);
}

// Blocking jobs are not serialised: two jobs that wait for each other finish.
TEST(RuntimeTest, BlockingJobsRunAtTheSameTime) {
  Runtime runtime(RuntimeOptions{.worker_threads = 1});
  std::latch both_started(2);
  auto job = [&both_started] {
    both_started.arrive_and_wait();
    return true;
  };
  auto first = runtime.spawn_blocking_future(job);
  auto second = runtime.spawn_blocking_future(job);
  ASSERT_EQ(first.wait_for(kGenerous), std::future_status::ready);
  ASSERT_EQ(second.wait_for(kGenerous), std::future_status::ready);
}

// A task waiting for a blocking job (a key press) from the only worker.
TEST(RuntimeTest, TaskWaitsForABlockingJob) {
  Runtime runtime(RuntimeOptions{.worker_threads = 1});
  auto task = runtime.spawn_future([&runtime] {
    EXPECT_TRUE(runtime.on_worker_thread());
    return runtime.join(
        runtime.spawn_blocking_future([&runtime] { return runtime.on_worker_thread() ? 0 : 5; }));
  });
  ASSERT_EQ(task.wait_for(kGenerous), std::future_status::ready);
  EXPECT_EQ(task.get(), 5);
  EXPECT_FALSE(runtime.on_worker_thread());
}

// The times the calling thread has gone to sleep so far.
long sleeps_of_this_thread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// While the only worker waits in block_in_place, its stand-in is the one thread that takes
// tasks; with nothing to run it sleeps until there is, instead of waking to look whether
// the wait is over (a download's nine waits would otherwise wake the process hundreds of
// times a second).
TEST(RuntimeTest, AnIdleStandInDoesNotWake) {
  Runtime runtime(RuntimeOptions{.worker_threads = 1});
  std::promise<void> release;
  auto waiting = runtime.spawn_future([&runtime, released = release.get_future()] {
    runtime.block_in_place([&] { released.wait(); });
  });
  auto probe = [] { return std::pair(std::this_thread::get_id(), sleeps_of_this_thread()); };
  auto before = runtime.spawn_future(probe);
  ASSERT_EQ(before.wait_for(kGenerous), std::future_status::ready);
  const auto [thread, slept_before] = before.get();
  std::this_thread::sleep_for(400ms);
  auto after = runtime.spawn_future(probe);
  ASSERT_EQ(after.wait_for(kGenerous), std::future_status::ready);
  const auto [same_thread, slept_after] = after.get();
  ASSERT_EQ(same_thread, thread);  // the stand-in both times: the worker is still waiting
  EXPECT_LE(slept_after - slept_before, 3);
  release.set_value();
  ASSERT_EQ(waiting.wait_for(kGenerous), std::future_status::ready);
}

TEST(RuntimeTest, AFailingTaskLeavesThePoolWorking) {
  Runtime runtime(RuntimeOptions{.worker_threads = 1});
  runtime.spawn([] { throw std::runtime_error("task failed"); });
  runtime.spawn_blocking([] { throw std::runtime_error("job failed"); });
  auto after = runtime.spawn_future([] { return 1; });
  auto blocking_after = runtime.spawn_blocking_future([] { return 2; });
  ASSERT_EQ(after.wait_for(kGenerous), std::future_status::ready);
  ASSERT_EQ(blocking_after.wait_for(kGenerous), std::future_status::ready);
}

TEST(RuntimeTest, TimersFireAfterTheirDelayAndShutdownCancelsPendingOnes) {
  Runtime runtime(RuntimeOptions{.worker_threads = 2});
  std::promise<std::chrono::steady_clock::time_point> fired;
  const auto started = std::chrono::steady_clock::now();
  runtime.run_after(30ms, [&fired] { fired.set_value(std::chrono::steady_clock::now()); });
  std::atomic<bool> far_timer_ran{false};
  runtime.run_after(1h, [&far_timer_ran] { far_timer_ran = true; });
  auto fired_at = fired.get_future();
  ASSERT_EQ(fired_at.wait_for(kGenerous), std::future_status::ready);
  EXPECT_GE(fired_at.get() - started, 30ms);

  const auto shutdown_started = std::chrono::steady_clock::now();
  runtime.shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - shutdown_started, 5s);
  EXPECT_FALSE(far_timer_ran.load());
}

TEST(RuntimeTest, ShutdownRunsQueuedWorkThenDropsLaterJobs) {
  Runtime runtime(RuntimeOptions{.worker_threads = 1});
  std::atomic<int> ran{0};
  for (int i = 0; i < 20; ++i) {
    runtime.spawn([&ran] {
      std::this_thread::sleep_for(1ms);
      ++ran;
    });
  }
  runtime.shutdown();
  EXPECT_EQ(ran.load(), 20);
  auto dropped_job = runtime.spawn_blocking_future([] { return 1; });
  EXPECT_THROW(dropped_job.get(), std::future_error);
  auto dropped_task = runtime.spawn_future([] { return 1; });
  EXPECT_THROW(dropped_task.get(), std::future_error);
  runtime.shutdown();  // a second call does nothing
}

}  // namespace
