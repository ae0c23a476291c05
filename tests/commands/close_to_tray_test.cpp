// The close-to-tray flag: one object made on first use, false at first, and
// a broken lock ends the process at its next use.
#include "commands/close_to_tray.hpp"

#include <gtest/gtest.h>

#include "support/first_use.hpp"

namespace zl::commands {
namespace {

TEST(close_to_tray, is_one_object_made_on_first_use_and_starts_false) {
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(CLOSE_TO_TRAY));
  EXPECT_FALSE(*CLOSE_TO_TRAY().lock());
}

TEST(close_to_tray_death, a_broken_lock_ends_the_process_at_its_next_use) {
  EXPECT_DEATH(
      {
        CLOSE_TO_TRAY().mark_broken();
        (void)*CLOSE_TO_TRAY().lock();
      },
      "lock was broken");
}

}  // namespace
}  // namespace zl::commands
