/*
 * Runs verify_game_files against a small game folder on disk and a file list served by a local
 * HTTP server. The fixture writes and records the install, and each test serves JSON pairs of path
 * and SHA-256, or a broken substitute. The outcome has three shapes: a report listing problems, a
 * report saying why verification was unavailable, or a failed result with a message. The tests
 * also read the progress events and the games.log summary, which belong to the same contract as
 * the report.
 */
#include "install_manager/verify_game_files.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "install_fixture.hpp"
#include "install_manager/install_controls.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using test_support::InstallTest;

// The cast to unsigned char matters because toupper is undefined for negative values, which a
// plain char can hold.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The path goes through the JSON writer so that a backslash, as in b\c.txt, arrives escaped. The
// hash is pasted in as it is and must not need escaping.
std::string entry(const std::string& path, const std::string& sha) {
  return R"({"path":)" + json::to_compact(json::Value(path)) + R"(,"sha256":")" + sha + R"("})";
}

class VerifyTest : public InstallTest {
 protected:
  void SetUp() override {
    // This content matches the digest the lists give for a.txt. The file below never matches: the
    // lists expect the digest of "gamma" for it.
    write_text(game() / "a.txt", "alpha");
    write_text(game() / "b" / "c.txt", "damaged");
    install(game(), record("g1", game()));
  }
  fs::path game() { return library() / "g1"; }
  // Only the list address matters here; the manifest's own download address is a dummy. The
  // manifest keeps just the URL, so the server has to stay alive until verification returns.
  GameManifest with_list(const test::DownloadServer& server) {
    GameManifest game_manifest = manifest("g1", "http://127.0.0.1:9/unused", "", 0);
    game_manifest.files = GameFiles{server.url("/files.json"), "", 0};
    return game_manifest;
  }
};

TEST_F(VerifyTest, DamagedInstallIsReportedInListOrder) {
  const std::string alpha = update::sha256_hex("alpha");
  const std::string gamma = update::sha256_hex("gamma");
  // The list opens with a UTF-8 byte order mark, which must not break parsing, and the first
  // digest is in upper case, which must still match. That entry is the one good one among the
  // eight.
  test::DownloadServer server("\xEF\xBB\xBF{\"files\":[" + entry("a.txt", upper(alpha)) + "," +
                              entry("b\\c.txt", gamma) + "," + entry("b/c.txt", gamma) + "," +
                              entry("missing.txt", alpha) + "," + entry("../g1/a.txt", alpha) +
                              "," + entry("C:/a.txt", alpha) + "," + entry("a.txt", " " + alpha) +
                              "," + entry("b", alpha) + "]}");
  auto report = verify_game_files(with_list(server));
  ASSERT_TRUE(report.ok()) << report.message();
  EXPECT_EQ(report->checked, 8u);
  EXPECT_FALSE(report->ok);
  EXPECT_EQ(report->unavailable, std::nullopt);
  std::vector<std::pair<std::string, std::string>> problems;
  for (const auto& problem : report->problems) problems.emplace_back(problem.path, problem.kind);
  // The backslash path is corrupt rather than missing, so it reached b/c.txt, and the two
  // spellings are reported separately. "../g1/a.txt" would lead back to a good file, yet it counts
  // as missing because it leaves the game folder. The digest with a leading space is not trimmed
  // and so cannot match, and a folder where a file is expected is corrupt, not missing.
  EXPECT_EQ(problems, (std::vector<std::pair<std::string, std::string>>{{"b\\c.txt", "corrupt"},
                                                                        {"b/c.txt", "corrupt"},
                                                                        {"missing.txt", "missing"},
                                                                        {"../g1/a.txt", "missing"},
                                                                        {"C:/a.txt", "missing"},
                                                                        {"a.txt", "corrupt"},
                                                                        {"b", "corrupt"}}));
  EXPECT_TRUE(logged("games.log", "verified g1: 8 file(s), 7 problem(s)"));
  EXPECT_EQ(read_text(game() / "b" / "c.txt"), "damaged");  // nothing changed
}

TEST_F(VerifyTest, ProgressAfterEverySixteenthAndTheLast) {
  std::string list = "{\"files\":[";
  // The same path twenty times is enough, since repeated entries are checked and counted one by
  // one.
  for (int i = 0; i < 20; ++i) list += (i ? "," : "") + entry("a.txt", update::sha256_hex("alpha"));
  test::DownloadServer server(list + "]}");
  auto report = verify_game_files(with_list(server));
  ASSERT_TRUE(report.ok()) << report.message();
  EXPECT_TRUE(report->ok);
  // Events come at entry 1, then sixteen later at 17, then at the last one, 20. A list whose last
  // entry falls on such a step is not covered here.
  EXPECT_EQ(progress_events(),
            (std::vector<std::string>{extracting("g1", 1, 20), extracting("g1", 17, 20),
                                      extracting("g1", 20, 20)}));
}

TEST_F(VerifyTest, UnavailableReportsAndErrors) {
  test::DownloadServer empty_list("{\"files\":[]}");
  auto empty = verify_game_files(with_list(empty_list));
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->ok);
  EXPECT_EQ(empty->checked, 0u);
  EXPECT_TRUE(progress_events().empty());
  EXPECT_TRUE(logged("games.log", "verified g1: 0 file(s), 0 problem(s)"));

  GameManifest no_list = with_list(empty_list);
  no_list.files.reset();
  // A missing list is an answer, not an error: the result itself succeeds, while the report inside
  // has ok set to false and carries the reason.
  auto unlisted = verify_game_files(no_list);
  ASSERT_TRUE(unlisted.ok());
  EXPECT_EQ(unlisted->unavailable,
            std::optional<std::string>(
                "This version was published without a file list, so it cannot be verified."));
  EXPECT_FALSE(unlisted->ok);

  // The manifest still has no list, so this also shows that the installed check comes before the
  // list check.
  fs::remove(game() / "installed.json");
  auto not_installed = verify_game_files(no_list);
  ASSERT_TRUE(not_installed.ok());
  EXPECT_EQ(not_installed->unavailable, std::optional<std::string>("That game is not installed."));
  // Without the record restored, the calls below would stop at "not installed" and never try to
  // fetch the list.
  install(game(), record("g1", game()));

  test::DownloadServer not_found("");
  not_found.set_script([](const test::ServedRequest&) { return test::Reply::with_status(404); });
  auto unreadable = verify_game_files(with_list(not_found));
  ASSERT_FALSE(unreadable.ok());
  // rfind with position 0 is a starts-with test, so the detail after the prefix is free to change.
  // A 404 counts as an unreadable list, whereas the unsupported scheme below counts as a failed
  // fetch.
  EXPECT_EQ(unreadable.message().rfind("the file list is unreadable: ", 0), 0u)
      << unreadable.message();

  GameManifest bad_address = with_list(empty_list);
  bad_address.files->url = "ftp://127.0.0.1/list.json";
  auto unfetched = verify_game_files(bad_address);
  ASSERT_FALSE(unfetched.ok());
  EXPECT_EQ(unfetched.message().rfind("cannot fetch the file list: ", 0), 0u)
      << unfetched.message();
}

// The list behind redirects: up to 10 are followed, over http and https only.
TEST_F(VerifyTest, FileListBehindRedirects) {
  struct Row {
    const char* name;
    int hops;                 // redirects before the list
    const char* last_target;  // where the last redirect points
    const char* error;        // empty: verified
  };
  constexpr std::array<Row, 4> rows{{
      {"one redirect", 1, "/files.json", ""},
      {"ten redirects", 10, "/files.json", ""},
      {"eleven redirects", 11, "/files.json",
       "cannot fetch the file list: Number of redirects hit maximum amount"},
      {"a redirect to a local file", 1, "file:///etc/hostname",
       "cannot fetch the file list: Unsupported protocol"},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::DownloadServer server("{\"files\":[" + entry("a.txt", update::sha256_hex("alpha")) +
                                "]}");
    // Each /hopN redirects to the next until the row's number of redirects is used up. With 11
    // hops, /hop0 to /hop9 lead on to /hop10, and /hop10 sends the eleventh redirect to the list,
    // one more than allowed.
    server.set_script([&](const test::ServedRequest& request) {
      if (request.target == "/files.json") return test::Reply{};
      const int hop = std::stoi(request.target.substr(std::string("/hop").size()));
      return test::Reply::redirect_to(hop + 1 < row.hops ? "/hop" + std::to_string(hop + 1)
                                                         : std::string(row.last_target));
    });
    GameManifest manifest = with_list(server);
    manifest.files->url = server.url("/hop0");
    auto report = verify_game_files(manifest);
    if (std::string_view(row.error).empty()) {
      ASSERT_TRUE(report.ok()) << report.message();
      EXPECT_TRUE(report->ok);
      EXPECT_EQ(report->checked, 1u);
    } else {
      ASSERT_FALSE(report.ok());
      // The whole message is compared, including the part worded by libcurl, so a change in its
      // error strings would show up here.
      EXPECT_EQ(report.message(), row.error);
    }
  }
}

TEST_F(VerifyTest, CancelMarkEndsBeforeTheNextEntry) {
  test::DownloadServer server("{\"files\":[" + entry("a.txt", update::sha256_hex("alpha")) + "]}");
  mark_cancelled("g1");
  auto report = verify_game_files(with_list(server));
  // Cleared before the first assertion, because a failing ASSERT returns from the test and would
  // leave the mark set for g1.
  unmark_cancelled("g1");
  ASSERT_FALSE(report.ok());
  EXPECT_EQ(report.message(), "Cancelled.");
  // A cancelled run must not leave a summary line that reads like a finished verification.
  EXPECT_EQ(log_text("games.log").find("verified g1"), std::string::npos);
}

}  // namespace
}  // namespace zl::install
