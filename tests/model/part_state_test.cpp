#include "model/part_state.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/temp_home.hpp"

namespace zl {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_all(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(PartState, ResumeFileNames) {
  struct Row {
    const char* download;
    const char* expected;
  };
  const std::array<Row, 5> rows{{
      {"/lib/.g.download", "/lib/.g.parts"},
      {"/lib/.g.patch", "/lib/.g.parts"},
      {"/cache/updates/ZolvexLauncherSetup.exe", "/cache/updates/ZolvexLauncherSetup.parts"},
      {"/lib/plain", "/lib/plain.parts"},
      {"/lib/.hidden", "/lib/.hidden.parts"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.download);
    EXPECT_EQ(part_state_path(row.download), fs::path(row.expected));
  }
}

TEST(PartState, WrittenText) {
  EXPECT_EQ(part_state_json(PartState{0, {0}}), R"({"total":0,"done":[0]})");
  EXPECT_EQ(part_state_json(PartState{10000000, {300000, 0, 3750000, 0, 0, 0, 0, 0}}),
            R"({"total":10000000,"done":[300000,0,3750000,0,0,0,0,0]})");
  EXPECT_EQ(part_state_json(PartState{18446744073709551615u, {}}),
            R"({"total":18446744073709551615,"done":[]})");
}

TEST(PartState, ReaderForms) {
  struct Row {
    const char* name;
    const char* text;
    bool ok;
  };
  const std::array<Row, 11> rows{{
      {"compact", R"({"total":10,"done":[1,2]})", true},
      {"other order, blanks, extra key",
       " {\n \"done\" : [ 1 , 2 ] ,\"x\":{\"y\":[]}, \"total\":10 }\r\n", true},
      {"array form", "[10,[1,2]]", true},
      {"array form with a third element", "[10,[1,2],3]", false},
      {"duplicate key", R"({"total":10,"total":10,"done":[1,2]})", false},
      {"missing done", R"({"total":10})", false},
      {"negative entry", R"({"total":10,"done":[-1,2]})", false},
      {"float total", R"({"total":10.0,"done":[1,2]})", false},
      {"byte order mark", "\xEF\xBB\xBF{\"total\":10,\"done\":[1,2]}", false},
      {"not utf-8", "{\"total\":10,\"done\":[1,2],\"x\":\"\xff\"}", false},
      {"only white space", " \n", false},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto state = parse_part_state(row.text);
    EXPECT_EQ(state.ok(), row.ok) << (state.ok() ? "" : state.message());
    if (row.ok && state.ok()) {
      EXPECT_EQ(*state, (PartState{10, {1, 2}}));
    }
  }
}

TEST(PartState, LoadKeepsOnlyAMatchingState) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  struct Row {
    const char* name;
    const char* stored;  // nullptr: no resume file
    bool matches;
  };
  const std::array<Row, 7> rows{{
      {"matching", R"({"done":[5,0,0,0,0,0,0,99],"total":800})", true},
      {"seven entries for eight segments", R"({"total":800,"done":[5,0,0,0,0,0,0]})", false},
      {"other total", R"({"total":801,"done":[5,0,0,0,0,0,0,0]})", false},
      {"empty file", "", false},
      {"only white space", "  \n", false},
      {"invalid json", "{\"total\":", false},
      {"no file", nullptr, false},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(part_state_path(download));
    if (row.stored) write_all(part_state_path(download), row.stored);
    const PartState state = load_part_state(download, 800, 8);
    if (row.matches) {
      EXPECT_EQ(state, (PartState{800, {5, 0, 0, 0, 0, 0, 0, 99}}));
    } else {
      EXPECT_EQ(state, (PartState{800, std::vector<std::uint64_t>(8, 0)}));
    }
    // Loading never writes or removes anything.
    EXPECT_EQ(fs::exists(part_state_path(download)), row.stored != nullptr);
  }
}

TEST(PartState, SavePadsAndOverwrites) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.patch";
  write_all(part_state_path(download), R"({"total":50,"done":[7,9]})");
  save_segment_progress(download, 5, 40);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":50,"done":[7,9,0,0,0,40]})");
  save_segment_progress(download, 1, 3);  // a smaller value replaces a larger one
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":50,"done":[7,3,0,0,0,40]})");
}

TEST(PartState, SaveWithoutAUsableFileStartsFromNothing) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  save_segment_progress(download, 2, 11);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":0,"done":[0,0,11]})");
  write_all(part_state_path(download), "garbage");
  save_segment_progress(download, 0, 4);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":0,"done":[4]})");
  // An unwritable place is silent.
  save_segment_progress(home.path() / "missing-dir" / ".g.download", 0, 1);
}

TEST(PartState, ConcurrentSavesAllSurvive) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  constexpr std::size_t kSegments = 8;
  ASSERT_TRUE(
      write_part_state(download, PartState{1000, std::vector<std::uint64_t>(kSegments, 0)}));
  std::vector<std::thread> segments;
  for (std::size_t i = 0; i < kSegments; ++i) {
    segments.emplace_back([&, i] {
      for (std::uint64_t step = 1; step <= 50; ++step)
        save_segment_progress(download, i, i * 100 + step);
    });
  }
  for (auto& segment : segments) segment.join();
  const PartState state = load_part_state(download, 1000, kSegments);
  for (std::size_t i = 0; i < kSegments; ++i)
    EXPECT_EQ(state.done[i], i * 100 + 50) << "segment " << i;
}

}  // namespace
}  // namespace zl
