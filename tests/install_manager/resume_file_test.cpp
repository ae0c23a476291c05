// The resume file on disk: loading, saving segment positions, whole writes
// through a temporary file.

#include "install_manager/resume_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/file_ops.fake.hpp"
#include "support/temp_home.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the comparison byte for byte. A file that cannot be opened reads as empty
// text.
std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The unnamed stream closes at the end of the statement, so the text is in the file before the
// next call reads it.
void write_all(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ResumeFile, LoadKeepsOnlyAMatchingState) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  struct Row {
    const char* name;
    const char* stored;  // nullptr: no resume file
    bool matches;
  };
  // The first row puts done before total, so key order must not matter. The second would match but
  // for one invalid byte in a key that is not otherwise used, which shows that the whole file is
  // refused.
  const std::array<Row, 8> rows{{
      {"matching", R"({"done":[5,0,0,0,0,0,0,99],"total":800})", true},
      {"not UTF-8", "{\"done\":[5,0,0,0,0,0,0,99],\"total\":800,\"x\":\"\xff\"}", false},
      {"seven entries for eight segments", R"({"total":800,"done":[5,0,0,0,0,0,0]})", false},
      {"other total", R"({"total":801,"done":[5,0,0,0,0,0,0,0]})", false},
      {"empty file", "", false},
      {"only white space", "  \n", false},
      {"invalid json", "{\"total\":", false},
      {"no file", nullptr, false},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the last row would find the file of the row before it.
    fs::remove(part_state_path(download));
    if (row.stored) write_all(part_state_path(download), row.stored);
    const PartState state = load_part_state(download, 800, 8);
    if (row.matches) {
      EXPECT_EQ(state, (PartState{800, {5, 0, 0, 0, 0, 0, 0, 99}}));
    } else {
      // A refused file is no error: the caller gets the total and segment count it asked for with
      // each position at 0, so the download begins anew.
      EXPECT_EQ(state, (PartState{800, std::vector<std::uint64_t>(8, 0)}));
    }
    // Loading never writes or removes anything.
    EXPECT_EQ(fs::exists(part_state_path(download)), row.stored != nullptr);
  }
}

TEST(ResumeFile, SavePadsAndOverwrites) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.patch";
  write_all(part_state_path(download), R"({"total":50,"done":[7,9]})");
  // Index 5 in a list of two: the list grows to six entries, the gap is filled with zeros, and the
  // total of 50 is kept.
  save_segment_progress(download, 5, 40);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":50,"done":[7,9,0,0,0,40]})");
  save_segment_progress(download, 1, 3);  // a smaller value replaces a larger one
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":50,"done":[7,3,0,0,0,40]})");
}

TEST(ResumeFile, SaveWithoutAUsableFileStartsFromNothing) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  // A save does not know the package size, so without a file it writes total 0. Loading with the
  // real size then refuses that state.
  save_segment_progress(download, 2, 11);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":0,"done":[0,0,11]})");
  write_all(part_state_path(download), "garbage");
  save_segment_progress(download, 0, 4);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":0,"done":[4]})");
  // An unwritable place is silent.
  save_segment_progress(home.path() / "missing-dir" / ".g.download", 0, 1);
}

// All positions in one cycle: the same reading as a single save, so a
// vanished file still gives a state that never matches.
TEST(ResumeFile, SavingEveryPositionAtOnceReadsTheFileLikeOneSave) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  // Handed over as a function, so save_segment_positions itself asks for the values.
  const auto positions = [] { return std::vector<std::uint64_t>{4, 5}; };
  // Three stored entries against two positions: the third, 8, has to survive.
  write_all(part_state_path(download), R"({"total":50,"done":[7,9,8]})");
  save_segment_positions(download, positions);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":50,"done":[4,5,8]})");
  fs::remove(part_state_path(download));
  save_segment_positions(download, positions);
  EXPECT_EQ(read_all(part_state_path(download)), R"({"total":0,"done":[4,5]})");
}

// Each save reads the file, changes one entry and writes it all back. If two saves overlapped, the
// later write would undo the other's entry. Segment 3, for example, must end at 3 * 100 + 50 =
// 350.
TEST(ResumeFile, ConcurrentSavesAllSurvive) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  constexpr std::size_t kSegments = 8;
  // The total must be on file before the threads start; otherwise the saves would record 0 and the
  // load below, asking for 1000, would return only zeros.
  ASSERT_TRUE(
      write_part_state(download, PartState{1000, std::vector<std::uint64_t>(kSegments, 0)}));
  std::vector<std::thread> segments;
  for (std::size_t i = 0; i < kSegments; ++i) {
    // The index is captured by value because the loop goes on changing it while the threads run.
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

TEST(ResumeFile, AWriteReplacesTheFileWholeOrNotAtAll) {
  test::TempHome home;
  const fs::path download = home.path() / ".g.download";
  const fs::path resume = part_state_path(download);
  ASSERT_TRUE(write_part_state(download, PartState{50, {1, 2}}));
  EXPECT_EQ(read_all(resume), R"({"total":50,"done":[1,2]})");
  EXPECT_FALSE(fs::exists(fs::path(resume.string() + ".tmp")));

  // The temporary file cannot be written (a full disk): the old state stays
  // whole, the save is silent and the write answers its failure.
  {
    // Declared before the override, so the override ends first and never points at a destroyed
    // fake.
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    // One failure for each attempt below: the first write is the save's, the second is
    // write_part_state's.
    files.fail_on_path(platform::FakeFileOps::Op::write_all, ".g.parts.tmp", 1, ENOSPC);
    files.fail_on_path(platform::FakeFileOps::Op::write_all, ".g.parts.tmp", 2, ENOSPC);
    save_segment_progress(download, 0, 9);
    EXPECT_EQ(read_all(resume), R"({"total":50,"done":[1,2]})");
    EXPECT_FALSE(write_part_state(download, PartState{50, {3, 4}}));
    EXPECT_EQ(read_all(resume), R"({"total":50,"done":[1,2]})");
    EXPECT_FALSE(fs::exists(fs::path(resume.string() + ".tmp")));
  }

  // The next save writes.
  save_segment_progress(download, 0, 9);
  // The 2 comes from the state before the failures; nothing of the refused {3, 4} got through.
  EXPECT_EQ(read_all(resume), R"({"total":50,"done":[9,2]})");
}

}  // namespace
}  // namespace zl::install
