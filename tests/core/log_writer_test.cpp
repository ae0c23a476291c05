/*
 * Checks the log writer from the bytes of one line up to whole files written by several threads.
 * The line and timestamp tests call pure helpers with fixed times; the file tests create a
 * TempHome first, so that the logs folder resolves inside it, then append and read the file back.
 */
#include "core/log_writer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/temp_home.hpp"

namespace zl {
namespace {

// Binary mode keeps the bytes as written; a file that cannot be opened reads as an empty string.
std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogWriter, LineBytes) {
  struct Row {
    const char* name;
    std::string_view message;
    const char* expected;
  };
  // The code-point literal is split before the e because a hex escape would otherwise take it as
  // another digit. The nul row gives its length, 5, since a plain literal would end at the nul and
  // lose it.
  const std::array<Row, 6> rows{{
      {"plain", "launcher starting", "{\"ts\":1797253200,\"msg\":\"launcher starting\"}\n"},
      {"quote, backslash and line feed", "a\"b\\c\nd",
       "{\"ts\":1797253200,\"msg\":\"a\\\"b\\\\c\\nd\"}\n"},
      {"em dash unescaped", "launcher closed — LIVE services stopped",
       "{\"ts\":1797253200,\"msg\":\"launcher closed — LIVE services stopped\"}\n"},
      {"code-point forms",
       "\x1b\x7f\xc2\xa0"
       "e\xcc\x81",
       "{\"ts\":1797253200,\"msg\":\"\\u{1b}\\u{7f}\\u{a0}e\\u{301}\"}\n"},
      {"nul and apostrophe", std::string_view("it's\0", 5),
       "{\"ts\":1797253200,\"msg\":\"it's\\0\"}\n"},
      {"empty", "", "{\"ts\":1797253200,\"msg\":\"\"}\n"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(core::log_line(1797253200, row.message), row.expected);
  }
}

TEST(LogWriter, TimestampIsTruncatedAndNeverNegative) {
  using namespace std::chrono;
  // 2026-12-14 13:00:00 UTC
  const system_clock::time_point at(seconds(1797253200) + milliseconds(999));
  EXPECT_EQ(core::log_timestamp(at), 1797253200u);
  EXPECT_EQ(core::log_timestamp(system_clock::time_point(seconds(-5))), 0u);
  // One millisecond before the epoch must also give 0; the result is unsigned, so a negative count
  // would turn into a huge number.
  EXPECT_EQ(core::log_timestamp(system_clock::time_point(milliseconds(-1))), 0u);
}

TEST(LogWriter, AppendsToTheLogsFolderCreatingIt) {
  test::TempHome home;
  core::append_log("launcher.log", "one");
  core::append_log("launcher.log", "two");
  const auto dir = home.path() / ".local/state/Zolvex Larkspin/logs";
  EXPECT_EQ(core::logs_dir(), dir);
  const std::string text = read_all(dir / "launcher.log");
  // The real clock supplies the timestamps, so the match runs from the end of the first line into
  // the start of the second and leaves the digits out.
  EXPECT_NE(text.find("\"msg\":\"one\"}\n{\"ts\":"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 14), ",\"msg\":\"two\"}\n");
}

TEST(LogWriter, LocalAppDataComesFirst) {
  test::TempHome home;
  home.set_env("LOCALAPPDATA", (home.path() / "local").string());
  core::append_log("games.log", "x");
  EXPECT_TRUE(std::filesystem::exists(home.path() / "local/Zolvex Larkspin/logs/games.log"));
}

TEST(LogWriter, UnwritablePlaceIsIgnored) {
  test::TempHome home;
  home.set_env("LOCALAPPDATA", (home.path() / "local").string());
  std::filesystem::create_directories(home.path() / "local");
  // A regular file at the folder's name makes creating the logs folder fail, whatever rights the
  // user running the test has.
  std::ofstream(home.path() / "local/Zolvex Larkspin") << "a file where the folder should be";
  core::append_log("updater.log", "lost");  // returns normally
  EXPECT_TRUE(std::filesystem::is_regular_file(home.path() / "local/Zolvex Larkspin"));
}

TEST(LogWriter, ConcurrentLinesNeverInterleave) {
  test::TempHome home;
  constexpr int kThreads = 8;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      // Each thread repeats a letter of its own, so bytes from another thread's line are
      // recognisable.
      const std::string message(3000, static_cast<char>('a' + t));
      for (int i = 0; i < kLines; ++i) core::append_log("games.log", message);
    });
  }
  for (auto& thread : threads) thread.join();
  std::istringstream lines(read_all(core::logs_dir() / "games.log"));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // Skips the 7 characters of the key, colon and opening quote, to the first byte of the
    // message.
    const auto start = line.find("\"msg\":\"") + 7;
    ASSERT_EQ(line.size(), start + 3000 + 2) << "line " << count;
    // The first byte unlike the opening letter must be the closing quote, 3000 further on; a
    // foreign letter would be found earlier.
    EXPECT_EQ(line.find_first_not_of(line[start], start), start + 3000) << "line " << count;
  }
  EXPECT_EQ(count, kThreads * kLines);
}

}  // namespace
}  // namespace zl
