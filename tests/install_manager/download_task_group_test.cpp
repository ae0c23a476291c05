// The segment task group: results in spawn order, and a task that throws.
#include "install_manager/download_task_group.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace zl::install {
namespace {

TEST(DownloadTaskGroup, AnswersInSpawnOrderAndTurnsAThrowIntoATaskFailure) {
  DownloadTaskGroup tasks;
  tasks.spawn([] {
    // The delay lets the two later tasks finish first, so "first" in results[0] shows that the
    // answers follow spawn order and not finishing order.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Status(fail("first"));
  });
  // The return type is written out because a lambda that only throws would be deduced as returning
  // void.
  tasks.spawn([]() -> Status { throw std::runtime_error("boom"); });
  tasks.spawn([] { return Status{}; });
  const auto results = tasks.join_all();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].message(), "first");
  EXPECT_EQ(results[1].message(), "download task failed: boom");
  EXPECT_TRUE(results[2]);
}

TEST(DownloadTaskGroup, WaitReturnsOnceTheLastTaskEnds) {
  DownloadTaskGroup tasks;
  EXPECT_TRUE(tasks.all_finished());  // nothing started
  tasks.spawn([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Status{};
  });
  const auto started = std::chrono::steady_clock::now();
  // The task needs about 50 ms; staying under 5 seconds proves that the wait ended with the task
  // and not with its 10-second limit.
  EXPECT_TRUE(tasks.wait_all_for(std::chrono::seconds(10)));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_TRUE(tasks.all_finished());
}

}  // namespace
}  // namespace zl::install
