// The verified-update record: one object made on first use, empty at first.
#include "launcher_update/verified_update.hpp"

#include <gtest/gtest.h>

#include "support/first_use.hpp"

namespace zl::update {
namespace {

TEST(verified_update, is_one_object_made_on_first_use_and_starts_empty) {
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(VERIFIED_UPDATE));
  auto record = VERIFIED_UPDATE().lock_unless_broken();
  ASSERT_TRUE(record.has_value());
  EXPECT_FALSE((*record)->has_value());
}

}  // namespace
}  // namespace zl::update
