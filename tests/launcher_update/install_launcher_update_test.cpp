#include "launcher_update/install_launcher_update.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include "commands/update_arms.hpp"
#include "launcher_update/download_launcher_update.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/start_recorder.hpp"
#include "launcher_update/update_fixture.hpp"
#include "platform/seam.hpp"
#include "support/download_server.hpp"

namespace zl::update {
namespace {

// Records how many arguments it got and each of them beside itself.
const std::string kFakeInstaller =
    "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/installer-args.txt\"\n";

class InstallLauncherUpdateTest : public testing::UpdateTest {
 public:
  // Where the started installer wrote its arguments: beside the copy it was
  // started from, below the updates folder; empty when nothing wrote it.
  std::filesystem::path args_file() const {
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(installer_path().parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
      if (it->path().filename() == "installer-args.txt") return it->path();
    }
    return {};
  }

  // The installer file on disk, recorded as verified.
  void record_installer(const std::string& bytes) {
    std::filesystem::create_directories(installer_path().parent_path());
    testing::write_all(installer_path(), bytes);
    set_record(VerifiedUpdate{installer_path(), sha256_hex(bytes)});
  }

  std::string wait_for_args() const {
    for (int i = 0; i < 500; ++i) {
      if (std::filesystem::exists(args_file())) {
        const std::string text = testing::read_all(args_file());
        if (!text.empty() && text.back() == '\n' && text.find('\n') != text.rfind('\n'))
          return text;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

  std::vector<int> exit_codes;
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
  EXPECT_EQ(*answer, "null");
  EXPECT_EQ(exit_codes, std::vector<int>{0});
  EXPECT_EQ(wait_for_args(), "1\n/S\n");
  EXPECT_TRUE(record().has_value());
}

TEST_F(InstallLauncherUpdateTest, AnInstallerThatIsMissingOrChangedIsNeitherReadyNorStarted) {
  struct Case {
    const char* name;
    std::function<void(InstallLauncherUpdateTest&)> arrange;
    std::string sentence;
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

    EXPECT_EQ(answer.ok() ? *answer : answer.message(), c.sentence);
    EXPECT_EQ(*commands::launcher_update_ready(), "false");
    EXPECT_TRUE(exit_codes.empty());
    VERIFIED_UPDATE().clear_broken_for_test();
    EXPECT_EQ(record().has_value(), c.record_kept);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(args_file()));
    set_record(std::nullopt);
    std::filesystem::remove_all(installer_path());
  }
}

// A process of the same user swaps the installer on disk while it is being
// started: what runs is the private copy of the bytes that verified.
TEST_F(InstallLauncherUpdateTest, WhatStartsIsACopyOfTheVerifiedBytesWhateverHappensToTheFile) {
  test::DownloadServer server(kFakeInstaller);
  ASSERT_TRUE(download_launcher_update(server.url(), kFakeInstaller.size(),
                                       keys.signature_base64(kFakeInstaller), options)
                  .ok());
  testing::StartRecorder launcher;
  platform::ScopedOverride<platform::ProcessLauncher> start_seam(launcher);
  launcher.before_start = [this] {
    testing::write_all(installer_path(), "#!/bin/sh\necho swapped\n");
  };

  auto answer = commands::install_launcher_update(app);

  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(exit_codes, std::vector<int>{0});
  ASSERT_EQ(launcher.starts.size(), 1u);
  const auto& start = launcher.starts[0];
  EXPECT_EQ(start.bytes, kFakeInstaller);
  EXPECT_EQ(start.args, std::vector<std::string>{"/S"});
  EXPECT_EQ(start.program.filename(), installer_path().filename());
  EXPECT_EQ(start.program.parent_path().parent_path(), installer_path().parent_path());
  EXPECT_EQ(std::filesystem::status(start.program.parent_path()).permissions(),
            std::filesystem::perms::owner_all);

  // Swapped before the start: refused, nothing runs, the launcher stays.
  launcher.before_start = nullptr;
  exit_codes.clear();
  EXPECT_EQ(commands::install_launcher_update(app).message(), kUpdateChanged);
  EXPECT_EQ(launcher.starts.size(), 1u);
  EXPECT_TRUE(exit_codes.empty());
}

TEST_F(InstallLauncherUpdateTest, AnInstallerThatCannotStartLeavesTheLauncherRunning) {
  record_installer("not a program: no interpreter line, no executable header");

  auto answer = install_launcher_update([this](int code) { exit_codes.push_back(code); });

  const std::string prefix = "could not start the installer: ";
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.message().substr(0, prefix.size()), prefix);
  EXPECT_NE(answer.message().find("(os error "), std::string::npos) << answer.message();
  EXPECT_TRUE(exit_codes.empty());
  EXPECT_TRUE(record().has_value());
}

}  // namespace
}  // namespace zl::update
