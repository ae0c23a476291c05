// The bridge module's statics: each created once on first use, empty at
// first; a broken lock ends the process at the next start or stop.
#include "bridge_manager/bridge_state.hpp"

#include <gtest/gtest.h>

#include "bridge_manager/bridge_supervisor.hpp"
#include "support/first_use.hpp"

namespace zl::bridge {
namespace {

TEST(bridge_state, each_static_is_one_object_made_on_first_use_and_starts_empty) {
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(BRIDGE_START_LOCK));
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(BRIDGE_USERNAME));
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(BRIDGE_SIDECAR));
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(BRIDGE_STARTED_AT));
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(BRIDGE_DEV_CHILD));
  EXPECT_FALSE(BRIDGE_USERNAME().lock()->has_value());
  EXPECT_FALSE(BRIDGE_SIDECAR().lock()->has_value());
  EXPECT_FALSE(BRIDGE_STARTED_AT().lock()->has_value());
  EXPECT_FALSE(BRIDGE_DEV_CHILD().lock()->has_value());
}

TEST(bridge_state_death, a_broken_lock_ends_the_process_at_the_next_shutdown) {
  EXPECT_DEATH(
      {
        BRIDGE_SIDECAR().mark_broken();
        shutdown_event_bridge();
      },
      "lock was broken");
}

}  // namespace
}  // namespace zl::bridge
