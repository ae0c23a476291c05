/*
 * Installs 2.0.0 over a 1.0.0 folder and checks whether the patch or the full package did the
 * work. Two local servers offer packages with different level.txt texts, so the text on disk and
 * the servers' request lists show which route was taken. The earlier tests go through
 * install_game; the last two call apply_patch directly and stop it from an event sink once
 * extracting has begun. Sinks and marks outlast the call under test, so they are reset before an
 * ASSERT that could return early.
 */
#include "install_manager/patch_install.hpp"

#include <gtest/gtest.h>

#include <string>

#include "install_fixture.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_game.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/package_digest.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "support/download_server.hpp"
#include "support/zip_fixture.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using test_support::InstallTest;

constexpr std::string_view kLive = "zolvex-live-config.json";

class PatchInstallTest : public InstallTest {
 protected:
  void SetUp() override {
    write_text(game() / "data" / "level.txt", "level one");
    write_text(game() / std::string(kLive), "{\"mine\":1}");
    install(game(), record("g1", game()));  // version 1.0.0
  }
  fs::path game() { return library() / "g1"; }
  // The URL and size fit the served patch in each case, so a test that varies the version or the
  // hash knows which of them made the patch unusable.
  GameManifest manifest_with_patch(const std::string& from_version, const std::string& patch_sha) {
    GameManifest game_manifest = manifest("g1", full_.url("/full.zip"),
                                          update::sha256_hex(full_.body()), full_.body().size());
    game_manifest.patch =
        GamePatch{from_version, patch_.url("/patch.zip"), patch_.body().size(), patch_sha};
    return game_manifest;
  }
  std::string patch_sha() const { return update::sha256_hex(patch_.body()); }
  // Drops the downloading payloads, so that an exact comparison covers just the steps around the
  // download.
  std::vector<std::string> pipeline_events() const {
    std::vector<std::string> kept;
    for (const auto& payload : progress_events()) {
      if (payload.find("\"downloading\"") == std::string::npos) kept.push_back(payload);
    }
    return kept;
  }

  // Three entries under one top folder, counting the directory entry v2/ itself, hence the 3 in
  // the log line and the extracting event. The live settings entry differs from the player's file,
  // so an overwrite would show.
  test::DownloadServer patch_{
      test::make_zip({{"v2/", ""},
                      {"v2/data/level.txt", "level two (patched)"},
                      {"v2/" + std::string(kLive), "{\"from\":\"patch\"}"}})};
  // Holds no live settings, so the player's text found after a full install must have been carried
  // over from the old folder.
  test::DownloadServer full_{
      test::make_zip({{"game.sh", "#!/bin/sh\n"}, {"data/level.txt", "level two (full)"}})};
};

TEST_F(PatchInstallTest, PatchFromTheInstalledVersionIsWrittenInPlace) {
  auto installed = install_game(manifest_with_patch("1.0.0", patch_sha()));
  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_EQ(installed->version, "2.0.0");
  EXPECT_EQ(read_text(game() / "data" / "level.txt"), "level two (patched)");
  // The patch brings its own text for this file; the player's must win.
  EXPECT_EQ(read_text(game() / std::string(kLive)), "{\"mine\":1}");
  EXPECT_FALSE(fs::exists(game() / "v2"));
  EXPECT_TRUE(fs::exists(game() / "game.sh"));  // a patch never deletes
  EXPECT_FALSE(fs::exists(install_temporaries(library(), "g1").patch));
  EXPECT_TRUE(full_.requests().empty());
  EXPECT_TRUE(logged("games.log", "patch for g1 is wrapped in v2; stripping it"));
  EXPECT_TRUE(logged("games.log", "applied patch for g1: 3 file(s)"));
  // Exact and in order: a missing, repeated or extra event fails here as well.
  EXPECT_EQ(pipeline_events(),
            (std::vector<std::string>{phase("verifying", "g1"), extracting("g1", 2, 3),
                                      phase("complete", "g1")}));
  // The record on disk has to move on too, because the next patch is chosen by comparing its
  // from-version with the installed one.
  EXPECT_NE(read_text(game() / "installed.json").find("\"version\": \"2.0.0\""), std::string::npos);
}

TEST_F(PatchInstallTest, WrapperNamedLikeAGameFolderIsKept) {
  // The same zip loses its v2 wrapper in the test above; a folder of that name in the game before
  // the install is what changes the outcome.
  fs::create_directories(game() / "v2");
  ASSERT_TRUE(install_game(manifest_with_patch("1.0.0", patch_sha())).ok());
  EXPECT_EQ(read_text(game() / "v2" / "data" / "level.txt"), "level two (patched)");
  EXPECT_TRUE(logged("games.log", "patch for g1: v2 is the game's own folder, keeping it"));
}

// A patch without a usable hash is refused, yet the install as a whole succeeds. The log must hold
// both the refusal and the reason for the fallback.
TEST_F(PatchInstallTest, UnusablePatchFallsBackToTheFullPackage) {
  auto installed = install_game(manifest_with_patch("1.0.0", " "));
  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_EQ(read_text(game() / "data" / "level.txt"), "level two (full)");
  EXPECT_EQ(read_text(game() / std::string(kLive)), "{\"mine\":1}");
  EXPECT_TRUE(
      logged("games.log", "patch: g1 has no usable sha256 (); refusing to install unverified"));
  EXPECT_TRUE(logged("games.log", "patch failed for g1, falling back to full: " +
                                      std::string(kMissingHashMessage)));
  EXPECT_FALSE(full_.requests().empty());
}

TEST_F(PatchInstallTest, FromVersionMustMatchByteForByte) {
  // A comparison that trimmed blanks or ignored suffixes would take either value for 1.0.0.
  for (const std::string from : {"1.0.0 ", "1.0.0-RC"}) {
    SCOPED_TRACE(from);
    ASSERT_TRUE(install_game(manifest_with_patch(from, patch_sha())).ok());
    EXPECT_TRUE(patch_.requests().empty());
    // A version mismatch is not a failed patch: the full package is chosen from the start, so no
    // fallback is logged.
    EXPECT_EQ(log_text("games.log").find("falling back"), std::string::npos);
    install(game(), record("g1", game()));  // back to 1.0.0 for the next row
  }
}

TEST_F(PatchInstallTest, PauseDuringThePatchDownloadEndsWithoutFallback) {
  // Marked before the install starts, so the pause does not depend on timing.
  mark_paused("g1");
  auto installed = install_game(manifest_with_patch("1.0.0", patch_sha()));
  unmark_paused("g1");
  ASSERT_FALSE(installed.ok());
  // A pause is the result of the whole install. Treating it as a patch failure would start the
  // full download that the player has just paused.
  EXPECT_EQ(installed.message(), "__zolvex_paused__");
  EXPECT_TRUE(full_.requests().empty());
  EXPECT_EQ(read_text(game() / "data" / "level.txt"), "level one");
  EXPECT_EQ(log_text("games.log").find("falling back"), std::string::npos);
}

TEST_F(PatchInstallTest, CancelWhileWritingThePatchFallsBackAndStops) {
  // The first extracting event of the patch stands for a cancel request.
  core::EventSink previous = core::set_event_sink([](std::string_view, const std::string& payload) {
    if (payload.find("\"extracting\"") != std::string::npos) mark_cancelled("g1");
  });
  mark_cancelled("other");  // marks of other ids do not matter
  GameManifest game_manifest = manifest_with_patch("1.0.0", patch_sha());
  // The control follows the marks of g1, so the mark set inside the sink reaches the patch while
  // it is still writing.
  auto patched =
      apply_patch("g1", *game_manifest.patch, game(), install_temporaries(library(), "g1"),
                  DownloadControl::following_marks("g1"), emit_install_progress);
  core::set_event_sink(previous);
  unmark_cancelled("other");
  unmark_cancelled("g1");
  ASSERT_FALSE(patched.ok());
  EXPECT_EQ(patched.message(), "Cancelled.");
  EXPECT_EQ(read_text(game() / "data" / "level.txt"),
            "level two (patched)");  // written before the cancel
  // The downloaded patch is removed after a cancel too, although the files already written stay.
  EXPECT_FALSE(fs::exists(install_temporaries(library(), "g1").patch));
}

// The patch reads the install's own token, the one its download read: its
// holder's cancel halts the writing without any mark of the id.
TEST_F(PatchInstallTest, TheInstallsTokenHaltsThePatchWithoutAMark) {
  // The sink cancels this control and apply_patch is given it; no id is marked.
  DownloadControl halt;
  core::EventSink previous =
      core::set_event_sink([&](std::string_view, const std::string& payload) {
        if (payload.find("\"extracting\"") != std::string::npos) halt.cancel();
      });
  GameManifest game_manifest = manifest_with_patch("1.0.0", patch_sha());
  auto patched = apply_patch("g1", *game_manifest.patch, game(),
                             install_temporaries(library(), "g1"), halt, emit_install_progress);
  core::set_event_sink(previous);
  ASSERT_FALSE(patched.ok());
  EXPECT_EQ(patched.message(), "Cancelled.");
  // Shows that the stop came from the control alone.
  EXPECT_FALSE(is_cancelled("g1"));
  EXPECT_FALSE(fs::exists(install_temporaries(library(), "g1").patch));
}

}  // namespace
}  // namespace zl::install
