/*
 * Checks the order in which the data, state and cache folders are looked up: Windows variables,
 * then XDG variables, then fixed folders below home.
 */
#include "platform/known_folders.hpp"

#include <gtest/gtest.h>

#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

// Holds only while none of the XDG or Windows variables is set inside the temporary home.
TEST(KnownFolders, FallBackToHomeWhenNothingIsSet) {
  test::TempHome home;
  EXPECT_EQ(roaming_app_data(), home.path() / ".local/share");
  EXPECT_EQ(local_app_data(), home.path() / ".local/state");
  EXPECT_EQ(app_cache(), home.path() / ".cache");
}

TEST(KnownFolders, XdgVariablesComeBeforeHome) {
  test::TempHome home;
  home.set_env("XDG_DATA_HOME", "/x/data");
  home.set_env("XDG_STATE_HOME", "/x/state");
  home.set_env("XDG_CACHE_HOME", "/x/cache");
  EXPECT_EQ(roaming_app_data(), "/x/data");
  EXPECT_EQ(local_app_data(), "/x/state");
  EXPECT_EQ(app_cache(), "/x/cache");
}

TEST(KnownFolders, WindowsVariablesComeFirst) {
  test::TempHome home;
  home.set_env("XDG_DATA_HOME", "/x/data");
  home.set_env("XDG_STATE_HOME", "/x/state");
  // The XDG values stay set, so the results prove precedence and not just that these variables are
  // read.
  home.set_env("APPDATA", "/w/roaming");
  home.set_env("LOCALAPPDATA", "/w/local");
  EXPECT_EQ(roaming_app_data(), "/w/roaming");
  EXPECT_EQ(local_app_data(), "/w/local");
}

}  // namespace
}  // namespace zl::platform
