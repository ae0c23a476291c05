/*
 * Installs a fake clock and a fake sleeper through scoped overrides and checks that clock() and
 * sleeper() then work together, with each pause moving the time.
 */
#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/clock.fake.hpp"

namespace zl::platform {
namespace {

using std::chrono::milliseconds;

TEST(clock, fake_sleeper_records_pauses_and_moves_the_fake_clock) {
  FakeClock fake_clock(1000);
  FakeSleeper fake_sleeper(fake_clock);
  ScopedOverride<Clock> use_clock(fake_clock);
  ScopedOverride<Sleeper> use_sleeper(fake_sleeper);

  const auto start = clock().now();
  // Five pauses of 500 ms and one of 1200 ms give 3700 ms in six sleeps, which takes the wall time
  // from 1000 to 1003.7 seconds.
  for (int attempt = 1; attempt <= 5; ++attempt) sleeper().sleep_for(milliseconds(500));
  sleeper().sleep_for(milliseconds(1200));
  EXPECT_EQ(clock().now() - start, milliseconds(3700));
  EXPECT_EQ(fake_sleeper.sleeps().size(), 6u);
  EXPECT_EQ(fake_sleeper.total(), milliseconds(3700));
  EXPECT_EQ(clock().unix_seconds(), 1003u);  // whole seconds, truncated

  fake_clock.set_unix_seconds(-5);
  EXPECT_EQ(clock().unix_seconds(), 0u);  // before 1970
  EXPECT_EQ(clock().now() - start, milliseconds(3700));
}

}  // namespace
}  // namespace zl::platform
