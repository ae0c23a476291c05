// The creator module's statics: each created once on first use, with its
// initial value, and the defined answers of a broken lock.
#include "creator_api/creator_state.hpp"

#include <gtest/gtest.h>

#include "creator_api/creator_connection.hpp"
#include "creator_api/creator_language.hpp"
#include "support/first_use.hpp"

namespace zl::creator {
namespace {

TEST(creator_state, each_static_is_one_object_made_on_first_use_with_its_initial_value) {
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(CREATOR_LANGUAGE));
  EXPECT_TRUE(test::one_object_for_concurrent_first_callers(CREATOR_CONNECTION));
  EXPECT_EQ(current_language(), "en");
  EXPECT_FALSE(CREATOR_CONNECTION().lock()->has_value());
  const CreatorStatus status = creator_status();
  EXPECT_FALSE(status.connected);
  EXPECT_FALSE(status.has_key);
}

TEST(creator_state, broken_locks_answer_the_defaults_and_change_nothing) {
  creator_set_language("tr");
  CREATOR_LANGUAGE().mark_broken();
  CREATOR_CONNECTION().mark_broken();
  creator_set_language("es");
  EXPECT_EQ(current_language(), "en");
  EXPECT_FALSE(creator_status().connected);
  CREATOR_LANGUAGE().clear_broken_for_test();
  CREATOR_CONNECTION().clear_broken_for_test();
  EXPECT_EQ(current_language(), "tr");
}

}  // namespace
}  // namespace zl::creator
