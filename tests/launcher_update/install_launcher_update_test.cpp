/*
 * Checks that installing an update starts exactly the bytes that were verified, and that the
 * launcher exits only after a successful start. The installer is a small shell script that writes
 * its arguments to the home folder, so a real start leaves a file the tests can wait for. Some
 * tests download the script first, others put it on disk and record its digest directly. The swap
 * test replaces the process launcher with a recorder, and the racing test changes the folder from
 * a second thread during real starts.
 */
#include "launcher_update/install_launcher_update.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "commands/update_arms.hpp"
#include "launcher_update/download_launcher_update.hpp"
#include "launcher_update/installer_start.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/start_recorder.hpp"
#include "launcher_update/update_fixture.hpp"
#include "platform/seam.hpp"
#include "support/download_server.hpp"

namespace zl::update {
namespace {

// Records how many arguments it got and each of them in the home folder.
const std::string kFakeInstaller =
    "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$HOME/installer-args.txt\"\n";

class InstallLauncherUpdateTest : public testing::UpdateTest {
 public:
  // Where the started installer writes its arguments.
  std::filesystem::path args_file() const { return home.path() / "installer-args.txt"; }

  // What the updates folder holds besides the downloaded installer.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    // With an error code the iterator does not throw: a missing folder simply yields an empty
    // list.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(installer_path().parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
      if (it->path() != installer_path()) names.push_back(it->path().filename().string());
    }
    return names;
  }

  // The installer file on disk, recorded as verified.
  void record_installer(const std::string& bytes) {
    // The digest is taken from the same bytes that are written, so file and record agree until a
    // test changes one of them.
    std::filesystem::create_directories(installer_path().parent_path());
    testing::write_all(installer_path(), bytes);
    set_record(VerifiedUpdate{installer_path(), sha256_hex(bytes)});
  }

  // Polls because the installer is a process of its own and may write after the call has returned.
  // Gives up with an empty string after about 5 seconds.
  std::string wait_for_args() const {
    for (int i = 0; i < 500; ++i) {
      if (std::filesystem::exists(args_file())) {
        const std::string text = testing::read_all(args_file());
        // The script writes the argument count and then each argument on its own line. Two
        // different line breaks with one at the end mean that at least one argument has arrived;
        // "1\n" alone is taken as unfinished.
        if (!text.empty() && text.back() == '\n' && text.find('\n') != text.rfind('\n'))
          return text;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

  std::vector<int> exit_codes;
  // Notes the exit code and goes on, so the test process survives a request to exit.
  commands::AppHandle app{[this](int code) { exit_codes.push_back(code); }};
};

TEST_F(InstallLauncherUpdateTest,
       TheDownloadedInstallerStartsWithSlashSAndTheLauncherEndsWithCode0) {
  test::DownloadServer server(kFakeInstaller);
  EXPECT_EQ(*commands::launcher_update_ready(), "false");
  ASSERT_TRUE(download_launcher_update(server.url(), kFakeInstaller.size(),
                                       keys.signature_base64(kFakeInstaller), options)
                  .ok());
  EXPECT_EQ(*commands::launcher_update_ready(), "true");

  auto answer = commands::install_launcher_update(app);

  ASSERT_TRUE(answer.ok()) << answer.message();
  // The command answers in JSON text, where "null" stands for success without a value.
  EXPECT_EQ(*answer, "null");
  EXPECT_EQ(exit_codes, std::vector<int>{0});
  // One argument, and it is /S.
  EXPECT_EQ(wait_for_args(), "1\n/S\n");
  // Starting the installer does not use up the record.
  EXPECT_TRUE(record().has_value());
}

TEST_F(InstallLauncherUpdateTest, AnInstallerThatIsMissingOrChangedIsNeitherReadyNorStarted) {
  struct Case {
    const char* name;
    std::function<void(InstallLauncherUpdateTest&)> arrange;
    std::string sentence;
    // False only for the row that never sets a record: a refused install does not clear the
    // record, unlike a refused download.
    bool record_kept;
  };
  const std::array<Case, 5> cases = {{
      {"nothing recorded", [](InstallLauncherUpdateTest&) {}, std::string(kNoVerifiedUpdate),
       false},
      {"file removed after its check",
       [](InstallLauncherUpdateTest& t) {
         t.record_installer(kFakeInstaller);
         std::filesystem::remove(t.installer_path());
       },
       std::string(kUpdateGone), true},
      {"a folder in its place",
       [](InstallLauncherUpdateTest& t) {
         t.record_installer(kFakeInstaller);
         std::filesystem::remove(t.installer_path());
         std::filesystem::create_directory(t.installer_path());
       },
       std::string(kUpdateGone), true},
      {"bytes changed after the check",
       [](InstallLauncherUpdateTest& t) {
         t.record_installer(kFakeInstaller);
         // The changed file is still a working script, so it would run if the digest were not
         // compared again at install time.
         testing::write_all(t.installer_path(), kFakeInstaller + "echo swapped\n");
       },
       std::string(kUpdateChanged), true},
      {"broken update lock",
       [](InstallLauncherUpdateTest& t) {
         t.record_installer(kFakeInstaller);
         VERIFIED_UPDATE().mark_broken();
       },
       "update lock poisoned", true},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);

    auto answer = commands::install_launcher_update(app);

    // An unexpected success would put "null" beside the sentence, so the row fails with a readable
    // difference.
    EXPECT_EQ(answer.ok() ? *answer : answer.message(), c.sentence);
    EXPECT_EQ(*commands::launcher_update_ready(), "false");
    EXPECT_TRUE(exit_codes.empty());
    // The last row marks the lock broken; the mark is lifted before the record is read and reset
    // below.
    VERIFIED_UPDATE().clear_broken_for_test();
    EXPECT_EQ(record().has_value(), c.record_kept);
    // Gives an installer that was started by mistake time to write its file before the check for
    // that file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(args_file()));
    set_record(std::nullopt);
    // The path may be a file, a folder or nothing by now, and remove_all accepts each of them.
    std::filesystem::remove_all(installer_path());
  }
}

// A process of the same user swaps the installer on disk while it is being
// started: what runs is a sealed image of the bytes that verified, started by
// descriptor, and no copy is left in the updates folder.
TEST_F(InstallLauncherUpdateTest, WhatStartsIsACopyOfTheVerifiedBytesWhateverHappensToTheFile) {
  test::DownloadServer server(kFakeInstaller);
  ASSERT_TRUE(download_launcher_update(server.url(), kFakeInstaller.size(),
                                       keys.signature_base64(kFakeInstaller), options)
                  .ok());
  testing::StartRecorder launcher;
  platform::ScopedOverride<platform::ProcessLauncher> start_seam(launcher);
  // Runs after the bytes were verified and just before the start, which is the moment when a
  // launch by path would pick up the swapped file.
  launcher.before_start = [this] {
    testing::write_all(installer_path(), "#!/bin/sh\necho swapped\n");
  };

  auto answer = commands::install_launcher_update(app);

  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(exit_codes, std::vector<int>{0});
  ASSERT_EQ(launcher.starts.size(), 1u);
  const auto& start = launcher.starts[0];
  EXPECT_TRUE(start.from_sealed_image);
  // The file on disk holds the swapped script by now, so the match shows that the bytes came from
  // the image made earlier.
  EXPECT_EQ(sha256_hex(start.bytes), sha256_hex(kFakeInstaller));
  EXPECT_EQ(start.args, std::vector<std::string>{"/S"});
  EXPECT_EQ(start.program, installer_path().filename());
  EXPECT_EQ(leftovers(), std::vector<std::string>{});

  // Swapped before the start: refused, nothing runs, the launcher stays.
  launcher.before_start = nullptr;
  exit_codes.clear();
  // The file still holds the script swapped in during the first start, so this call finds a digest
  // that does not fit. The single entry in starts is the one from that first call.
  EXPECT_EQ(commands::install_launcher_update(app).message(), kUpdateChanged);
  EXPECT_EQ(launcher.starts.size(), 1u);
  EXPECT_TRUE(exit_codes.empty());
}

// A same-user racer rewrites every file in the updates folder in a loop while
// the installer is started 40 times: each start runs the verified bytes or
// is refused, none runs the racer's.
TEST_F(InstallLauncherUpdateTest, ARacerRewritingTheUpdatesFolderGetsNoneOfItsBytesStarted) {
  record_installer(kFakeInstaller);
  const std::filesystem::path raced = home.path() / "raced.txt";
  const std::string racer = "#!/bin/sh\necho raced >> \"$HOME/raced.txt\"\n";
  // Atomic because the main thread clears it while the racer reads it.
  std::atomic<bool> racing{true};
  std::thread racer_thread([&] {
    while (racing) {
      std::error_code ec;
      for (std::filesystem::recursive_directory_iterator it(installer_path().parent_path(), ec),
           end;
           !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) testing::write_all(it->path(), racer);
      }
      // Puts the verified bytes back after each sweep; without this hardly any start could succeed
      // and the loop would prove little.
      testing::write_all(installer_path(), kFakeInstaller);
    }
  });

  int started = 0;
  for (int i = 0; i < 40; ++i) {
    // Removes the output of the round before, which wait_for_args would otherwise take for this
    // round's.
    std::filesystem::remove(args_file());
    auto answer =
        start_verified_installer(VerifiedUpdate{installer_path(), sha256_hex(kFakeInstaller)});
    if (answer.ok()) {
      ++started;
      EXPECT_EQ(wait_for_args(), "1\n/S\n");
    } else {
      // A read that meets the racer's bytes, or a half-written file, fails the digest comparison;
      // no other error is accepted.
      EXPECT_EQ(answer.message(), kUpdateChanged);
    }
  }
  racing = false;
  // The racer has to be finished before the folder is listed, and the pause after it lets a late
  // script write raced.txt.
  racer_thread.join();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  // Guards against a run in which each start was refused and the checks below hold for no good
  // reason.
  EXPECT_GT(started, 0);
  EXPECT_FALSE(std::filesystem::exists(raced));
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(InstallLauncherUpdateTest, AnInstallerThatCannotStartLeavesTheLauncherRunning) {
  // The digest fits these bytes, so verification passes and the failure comes from the system,
  // which cannot execute them.
  record_installer("not a program: no interpreter line, no executable header");

  auto answer = install_launcher_update([this](int code) { exit_codes.push_back(code); });

  const std::string prefix = "could not start the installer: ";
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.message().substr(0, prefix.size()), prefix);
  EXPECT_NE(answer.message().find("(os error "), std::string::npos) << answer.message();
  // No exit is requested when the start fails, and the record stays, so the launcher remains open.
  EXPECT_TRUE(exit_codes.empty());
  EXPECT_TRUE(record().has_value());
}

}  // namespace
}  // namespace zl::update
