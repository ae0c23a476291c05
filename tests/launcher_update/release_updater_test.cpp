/*
 * Drives the updater from feed to installer start against two local servers, with a recorder in
 * place of real process starts. A check reads the feed, a download stores the installer and a
 * record of its verification, and an install starts it only if that record and the file still
 * agree. The later tests break one step at a time and look at the error sentence, the shared
 * record and the list of starts.
 */
#include "launcher_update/release_updater.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "launcher_update/download_launcher_update.hpp"
#include "launcher_update/install_launcher_update.hpp"
#include "launcher_update/release_feed.hpp"
#include "launcher_update/start_recorder.hpp"
#include "launcher_update/update_fixture.hpp"
#include "platform/seam.hpp"
#include "support/download_server.hpp"

namespace zl::update {
namespace {

using test::DownloadServer;

const std::string kSignedInstaller = "#!/bin/sh\necho signed release\n";
const std::string kUnsignedInstaller = "#!/bin/sh\necho not from the maker\n";

// A release feed naming one installer, and the shell updater's options for it.
class ReleaseUpdaterTest : public testing::UpdateTest {
 public:
  // The feed's text contains the installer server's address and a signature, so that server and
  // the base class's keys must exist before feed_server is built.
  ReleaseUpdaterTest()
      : installer_server(kSignedInstaller),
        feed_server(R"({"version":"0.9.0","platforms":{"linux-x86_64":{"url":")" +
                    installer_server.url() + R"(","signature":")" +
                    keys.signature_base64(kSignedInstaller) + R"("}}})") {
    updater.feed_url = feed_server.url("/api/launcher/latest.json");
    updater.https_only = false;  // the local servers speak plain http
    // Carries over the base fixture's options: its own public key and a retry wait that returns at
    // once.
    updater.update = options;
  }

  // Members are built in the order declared here, so this one must stay above feed_server.
  DownloadServer installer_server;
  DownloadServer feed_server;
  ReleaseUpdaterOptions updater;
  testing::StartRecorder launcher;
  // Declared after the recorder, so it is destroyed first and the override ends while the recorder
  // still exists.
  platform::ScopedOverride<platform::ProcessLauncher> start_seam{launcher};
};

TEST_F(ReleaseUpdaterTest, TheOfferAndTheVerifiedDownloadComeFromTheFeed) {
  auto offer = check_for_release(updater, "0.8.15");
  ASSERT_TRUE(offer.ok()) << offer.message();
  EXPECT_EQ(to_compact(*offer),
            R"({"currentVersion":"0.8.15","date":"","notes":"","version":"0.9.0"})");
  // The running version equals the feed's, so there is nothing to offer.
  EXPECT_EQ(to_compact(check_for_release(updater, "0.9.0").value()), "null");

  ASSERT_TRUE(download_release(updater).ok());
  EXPECT_EQ(testing::read_all(installer_path()), kSignedInstaller);
  ASSERT_TRUE(record().has_value());
  // The feed's text must not be left beside the installer.
  EXPECT_FALSE(std::filesystem::exists(installer_path().parent_path() / "latest.json"));

  ASSERT_TRUE(install_release().ok());
  ASSERT_EQ(launcher.starts.size(), 1u);
  // What is started is not the downloaded path itself, yet it holds the same bytes.
  EXPECT_NE(launcher.starts[0].program, installer_path());
  EXPECT_EQ(launcher.starts[0].bytes, kSignedInstaller);
  EXPECT_EQ(launcher.starts[0].args, std::vector<std::string>{"/S"});
}

TEST_F(ReleaseUpdaterTest, FeedFailuresKeepTheirSentences) {
  ReleaseUpdaterOptions none = updater;
  none.feed_url.clear();
  EXPECT_EQ(check_for_release(none, "0.8.15").message(), "no release feed is configured");

  feed_server.set_script([](const test::ServedRequest&) { return test::Reply::with_status(503); });
  EXPECT_EQ(download_release(updater).message(),
            "could not reach the release feed: download failed: HTTP 503 Service Unavailable");

  // The feed answers again, so the next failure can only come from the installer server.
  feed_server.set_script([](const test::ServedRequest&) { return test::Reply{}; });
  installer_server.set_script(
      [](const test::ServedRequest&) { return test::Reply::with_status(404); });
  EXPECT_EQ(download_release(updater).message(),
            "could not reach the release download: download failed: HTTP 404 Not Found");

  // The feed address is plain http, so requiring https must fail at the feed step. Only the start
  // of the sentence is compared; rfind with position 0 returns 0 just when the text begins with
  // it.
  ReleaseUpdaterOptions plain = updater;
  plain.https_only = true;
  EXPECT_EQ(
      check_for_release(plain, "0.8.15").message().rfind("could not reach the release feed: ", 0),
      0u);
  // None of the failures above may leave a record that an install could use.
  EXPECT_FALSE(record().has_value());
}

// A signed release fetched by the shell's updater, then an unsigned file that
// download_launcher_update refuses while parsing its signature (the file stays
// on disk): the updater's install must not start it.
TEST_F(ReleaseUpdaterTest, AnUnsignedDownloadAfterASignedReleaseIsNeverStarted) {
  // Leaves a record for the signed release, which the next download must not be able to borrow.
  ASSERT_TRUE(download_release(updater).ok());
  DownloadServer unsigned_server(kUnsignedInstaller);

  // The signature is passed as plain file text, not Base64. It begins "untrusted comment", so
  // decoding stops at the space, symbol 32 at offset 9.
  auto refused = download_launcher_update(unsigned_server.url(), kUnsignedInstaller.size(),
                                          keys.signature_file(kUnsignedInstaller), options);
  ASSERT_EQ(refused.message(), "not base64: Invalid symbol 32, offset 9.");
  ASSERT_EQ(testing::read_all(installer_path()), kUnsignedInstaller);

  // The order matters: the first install finds that the file is not the verified one, and the
  // second then finds no verified update at all.
  EXPECT_EQ(install_release().message(), kUpdateNotVerified);
  EXPECT_EQ(
      install_launcher_update([](int) { FAIL() << "the launcher must keep running"; }).message(),
      kNoVerifiedUpdate);
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(ReleaseUpdaterTest, AnInstallerChangedAfterItsCheckIsRefusedByTheUpdater) {
  struct Case {
    const char* name;
    std::function<void(ReleaseUpdaterTest&)> change;
  };
  const Case cases[] = {
      {"other bytes",
       [](ReleaseUpdaterTest& t) { testing::write_all(t.installer_path(), kUnsignedInstaller); }},
      {"removed", [](ReleaseUpdaterTest& t) { std::filesystem::remove(t.installer_path()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Downloads again for each case, because the case before it changed or removed the file.
    ASSERT_TRUE(download_release(updater).ok());
    c.change(*this);

    EXPECT_EQ(install_release().message(), kUpdateNotVerified);
    EXPECT_TRUE(launcher.starts.empty());
    // No copy of a refused file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(installer_path().parent_path()))
      EXPECT_FALSE(entry.is_directory()) << entry.path();
  }
}

}  // namespace
}  // namespace zl::update
