/*
 * Checks a lock that remembers when a holder failed while holding it, and the process-wide objects
 * built on it. The lock tests leave a scope by throwing, by returning and by catching inside, then
 * read the broken mark. The process-state tests read each static's first value and compare
 * addresses. They expect values nobody has changed yet, so a test that writes to one of these
 * statics in the same process must put it back.
 */
#include "main/process_state.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

TEST(BreakableLockTest, HolderThatThrowsBreaksTheLock) {
  zl::BreakableLock<int> lock(1);
  try {
    // The guard lives inside the try block, so unwinding destroys it while the exception is in
    // flight. That is what marks the lock as broken.
    auto guard = lock.lock();
    *guard = 2;
    throw std::runtime_error("holder failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(lock.is_broken());
  EXPECT_FALSE(lock.lock_unless_broken().has_value());
  // The lock was released again: another thread can still take and fail it.
  std::thread other([&lock] { EXPECT_FALSE(lock.lock_unless_broken().has_value()); });
  other.join();
}

TEST(BreakableLockTest, HoldersThatReturnOrCatchInsideKeepTheLockSound) {
  zl::BreakableLock<int> lock(1);
  { *lock.lock() = 2; }
  {
    auto guard = lock.lock_unless_broken();
    ASSERT_TRUE(guard.has_value());
    try {
      throw std::runtime_error("handled under the lock");
    } catch (const std::runtime_error&) {
    }
  }
  // A guard taken while an exception is already unwinding (in a destructor)
  // breaks the lock only when a new exception passes through it.
  struct UsesLockWhileUnwinding {
    zl::BreakableLock<int>* lock;
    ~UsesLockWhileUnwinding() { *lock->lock() += 1; }
  };
  try {
    UsesLockWhileUnwinding user{&lock};
    throw std::runtime_error("unrelated failure");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(lock.is_broken());
  auto guard = lock.lock_unless_broken();
  ASSERT_TRUE(guard.has_value());
  // The value goes from 1 to 2 in the first block and to 3 in the destructor that runs during
  // unwinding.
  EXPECT_EQ(**guard, 3);
}

TEST(BreakableLockDeathTest, FatalHolderEndsTheProcessOnABrokenLock) {
  zl::BreakableLock<int> lock;
  lock.mark_broken();
  // The death test runs its statement in a child process, so this process survives the fatal
  // lock() call.
  EXPECT_DEATH({ auto guard = lock.lock(); }, "lock was broken");
}

TEST(ProcessStateTest, StaticsStartAtTheirInitialValues) {
  EXPECT_FALSE(*zl::state::CLOSE_TO_TRAY().lock());
  EXPECT_EQ(**zl::state::CREATOR_LANGUAGE().lock_unless_broken(), "en");
  EXPECT_TRUE(zl::state::RUNNING_GAMES().lock()->empty());
  EXPECT_FALSE(zl::state::BRIDGE_USERNAME().lock()->has_value());
  EXPECT_FALSE(zl::state::VERIFIED_UPDATE().lock_unless_broken().value()->has_value());
  EXPECT_FALSE(zl::state::CREATOR_CONNECTION().lock_unless_broken().value()->has_value());
  EXPECT_TRUE(zl::state::PAUSED_INSTALLS().lock()->empty());
}

TEST(ProcessStateTest, EachAccessorAnswersTheSameStatic) {
  EXPECT_EQ(&zl::state::VERIFIED_UPDATE(), &zl::state::VERIFIED_UPDATE());
  EXPECT_NE(static_cast<void*>(&zl::state::PAUSED_INSTALLS()),
            static_cast<void*>(&zl::state::CANCELLED_INSTALLS()));
  EXPECT_NE(&zl::state::BRIDGE_START_LOCK(), &zl::state::PARTS_FILE_LOCK());
}

}  // namespace
