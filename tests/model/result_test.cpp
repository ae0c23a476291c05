/*
 * Shows both outcomes of Result: a plain value or a failure converts on return, and ok() tells the
 * caller which accessor applies.
 */
#include "model/result.hpp"

#include <gtest/gtest.h>

namespace {

zl::Result<int> half(int n) {
  if (n % 2 != 0) return zl::fail("odd number", 22);
  return n / 2;
}

TEST(Result, CarriesValueOrSentence) {
  auto even = half(8);
  ASSERT_TRUE(even.ok());
  EXPECT_EQ(*even, 4);

  auto odd = half(3);
  ASSERT_FALSE(odd.ok());
  EXPECT_EQ(odd.message(), "odd number");
  EXPECT_EQ(odd.error().os_code, 22);
}

}  // namespace
