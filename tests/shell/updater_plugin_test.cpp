#include "shell/updater_plugin.hpp"

#include <gtest/gtest.h>

#include "launcher_update/release_updater.hpp"
#include "launcher_update/start_recorder.hpp"
#include "launcher_update/update_fixture.hpp"
#include "platform/seam.hpp"
#include "support/download_server.hpp"

namespace zl::shell {
namespace {

const std::string kInstaller = "#!/bin/sh\necho release\n";

class UpdaterPluginTest : public update::testing::UpdateTest {
 public:
  const config::AppContext context = config::generate_context(config::embedded_assets());
  update::testing::StartRecorder launcher;
  platform::ScopedOverride<platform::ProcessLauncher> start_seam{launcher};

  Result<json::Value> install() {
    return run_updater_command(context, "install", "plugin:updater|install", json::Value());
  }
};

TEST_F(UpdaterPluginTest, InstallStartsOnlyTheBytesWhoseSignatureWasChecked) {
  test::DownloadServer installer(kInstaller);
  test::DownloadServer feed(R"({"version":"9.0.0","platforms":{"linux-x86_64":{"url":")" +
                            installer.url() + R"(","signature":")" +
                            keys.signature_base64(kInstaller) + R"("}}})");
  update::ReleaseUpdaterOptions updater;
  updater.feed_url = feed.url();
  updater.https_only = false;
  updater.update = options;

  EXPECT_EQ(install().message(), kUpdateNotVerified);
  ASSERT_TRUE(update::download_release(updater).ok());
  update::testing::write_all(installer_path(), kInstaller + "echo changed after the check\n");

  EXPECT_EQ(install().message(), kUpdateNotVerified);
  EXPECT_TRUE(launcher.starts.empty());

  update::testing::write_all(installer_path(), kInstaller);
  auto answer = install();
  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(to_compact(*answer), "null");
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].bytes, kInstaller);
}

}  // namespace
}  // namespace zl::shell
