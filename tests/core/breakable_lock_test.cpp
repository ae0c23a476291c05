#include "core/breakable_lock.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

TEST(BreakableLockTest, HolderThatThrowsBreaksTheLock) {
  zl::core::BreakableLock<int> lock(1);
  try {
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
  zl::core::BreakableLock<int> lock(1);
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
    zl::core::BreakableLock<int>* lock;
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
  EXPECT_EQ(**guard, 3);
}

TEST(BreakableLockDeathTest, FatalHolderEndsTheProcessOnABrokenLock) {
  zl::core::BreakableLock<int> lock;
  lock.mark_broken();
  EXPECT_DEATH({ auto guard = lock.lock(); }, "lock was broken");
}

}  // namespace
