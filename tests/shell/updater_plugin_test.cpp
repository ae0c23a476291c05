/*
 * Runs the updater's "install" and "check" commands against loopback servers. The install test
 * calls the command before a download, after the downloaded file was altered and after its bytes
 * were restored, while a recorder in the process launcher's place shows what was started. The
 * check test asks one plain http feed under two game hosts and expects only the loopback one to
 * reach it.
 */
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
  // Declared after the recorder it refers to, so it is destroyed first and the override does not
  // outlive its target.
  platform::ScopedOverride<platform::ProcessLauncher> start_seam{launcher};

  Result<json::Value> install() {
    return run_updater_command(context, "install", "plugin:updater|install", json::Value());
  }
};

TEST_F(UpdaterPluginTest, InstallStartsOnlyTheBytesWhoseSignatureWasChecked) {
  // The installer server has to exist first, because the feed's text contains its URL.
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
  // The file changes after download_release has succeeded, so the refusal below shows that install
  // judges the bytes now on disk and not the earlier result.
  update::testing::write_all(installer_path(), kInstaller + "echo changed after the check\n");

  EXPECT_EQ(install().message(), kUpdateNotVerified);
  EXPECT_TRUE(launcher.starts.empty());

  // Restoring the signed bytes is enough for install to succeed, with no second download.
  update::testing::write_all(installer_path(), kInstaller);
  auto answer = install();
  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(to_compact(*answer), "null");
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].bytes, kInstaller);
}

// The feed is reached over plain http only when the build's game host is a
// loopback origin; the shipped build's host name keeps it https-only.
TEST_F(UpdaterPluginTest, CheckReadsAPlainHttpFeedOnlyForALoopbackGameHost) {
  // The feed offers the version the build already has, so a successful check answers null.
  test::DownloadServer feed(R"({"version":")" + context.config.version + R"("})");
  struct Case {
    std::string game_host;
    bool reached;
  };
  for (const Case& c : {Case{"http://127.0.0.1:" + std::to_string(feed.port()), true},
                        Case{"play.zolvex.app", false}}) {
    config::AppContext rig = context;
    rig.config.hosts.game_host = c.game_host;
    rig.config.updater.endpoints = {feed.url()};
    auto answer = run_updater_command(rig, "check", "plugin:updater|check", json::Value());
    if (c.reached) {
      ASSERT_TRUE(answer.ok()) << c.game_host << ": " << answer.message();
      EXPECT_EQ(to_compact(*answer), "null") << c.game_host;
    } else {
      ASSERT_FALSE(answer.ok()) << c.game_host;
      // rfind with position 0 tests for a prefix, leaving the rest of the message free.
      EXPECT_EQ(answer.message().rfind("could not reach the release feed: ", 0), 0u)
          << answer.message();
    }
  }
}

}  // namespace
}  // namespace zl::shell
