/*
 * Checks the choice of an acceleration policy and the environment variables that go with software
 * rendering. The first test runs a table of GPU and override combinations through
 * choose_acceleration_policy. The second creates a RenderingEnvironment in an inner scope for each
 * row and looks at the variables during its life and after it, so it changes the environment of
 * the test process itself and clears it between rows.
 */
#include "shell/web_view_tuning.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.hpp"

namespace zl::shell {
namespace {

struct PolicyCase {
  const char* name;
  bool gpu;
  // No value means that no override was given, which is a different case from an empty string,
  // though both leave the choice to the GPU.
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
    // Adds the row's name to a failure message, since all rows share one expectation.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(choose_acceleration_policy(row.gpu, row.override_value), row.expected);
  }
}

// The software-rendering environment: set only where the user has not set a
// variable, gone again once the start is over, and never for a GPU.
TEST(web_view_tuning, rendering_environment_leaves_the_users_settings_alone) {
  // Besides being checked, this list supplies the variable names for the loops below. If it were
  // empty they would pass without testing anything, hence the assertion.
  const auto software = rendering_environment(AccelerationPolicy::never);
  ASSERT_FALSE(software.empty());
  for (const auto policy : {AccelerationPolicy::webkit_default, AccelerationPolicy::always})
    EXPECT_TRUE(rendering_environment(policy).empty());

  struct Case {
    const char* name;
    AccelerationPolicy policy;
    std::optional<std::string> users_gdk_gl;  // the user's own GDK_GL, if any
    std::optional<std::string> during;        // GDK_GL while the start lasts
  };
  const std::array cases{
      Case{"software, unset", AccelerationPolicy::never, std::nullopt, "disable"},
      Case{"software, user's value wins", AccelerationPolicy::never, "gles", "gles"},
      Case{"software, user's empty value wins", AccelerationPolicy::never, "", ""},
      Case{"gpu leaves it unset", AccelerationPolicy::webkit_default, std::nullopt, std::nullopt},
      Case{"gpu keeps the user's", AccelerationPolicy::always, "gles", "gles"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Clears what the outer environment or the previous row left behind. It also lets the
    // set-if-unset call below take effect.
    for (const auto& setting : software) platform::unset_environment_variable(setting.name);
    if (row.users_gdk_gl)
      platform::set_environment_variable_if_unset("GDK_GL", row.users_gdk_gl->c_str());
    {
      // The inner scope stands for the duration of the start: the destructor runs at its closing
      // brace, before the checks that follow.
      const RenderingEnvironment start(row.policy);
      EXPECT_EQ(platform::environment_variable("GDK_GL"), row.during);
      for (const auto& setting : software) {
        // GDK_GL was compared above and may hold the user's value. The other variables start unset
        // in every row, so their presence depends on the policy alone.
        if (std::string_view(setting.name) == "GDK_GL") continue;
        EXPECT_EQ(platform::environment_variable(setting.name).has_value(),
                  row.policy == AccelerationPolicy::never)
            << setting.name;
      }
    }
    // With "gles" set by the user this expects "gles" again, and with nothing set it expects the
    // "disable" value to be gone.
    EXPECT_EQ(platform::environment_variable("GDK_GL"), row.users_gdk_gl);
    for (const auto& setting : software) {
      if (std::string_view(setting.name) != "GDK_GL") {
        EXPECT_FALSE(platform::environment_variable(setting.name)) << setting.name;
      }
    }
  }
  // The last row leaves "gles" set, which would otherwise carry over into later tests of this
  // process.
  platform::unset_environment_variable("GDK_GL");
}

}  // namespace
}  // namespace zl::shell
