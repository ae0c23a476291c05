#include "shell/web_view_tuning.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace zl::shell {
namespace {

struct PolicyCase {
  const char* name;
  bool gpu;
  std::optional<std::string_view> override_value;
  AccelerationPolicy expected;
};

TEST(web_view_tuning, acceleration_follows_the_gpu_unless_overridden) {
  const std::array cases{
      PolicyCase{"no gpu", false, std::nullopt, AccelerationPolicy::never},
      PolicyCase{"gpu", true, std::nullopt, AccelerationPolicy::webkit_default},
      PolicyCase{"no gpu, forced on", false, "always", AccelerationPolicy::always},
      PolicyCase{"no gpu, asks for default", false, "default", AccelerationPolicy::webkit_default},
      PolicyCase{"gpu, forced off", true, "never", AccelerationPolicy::never},
      PolicyCase{"gpu, forced on", true, "always", AccelerationPolicy::always},
      PolicyCase{"unknown value ignored", false, "fast", AccelerationPolicy::never},
      PolicyCase{"empty value ignored", true, "", AccelerationPolicy::webkit_default},
      PolicyCase{"upper case is not a value", true, "NEVER", AccelerationPolicy::webkit_default},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(choose_acceleration_policy(row.gpu, row.override_value), row.expected);
  }
}

}  // namespace
}  // namespace zl::shell
