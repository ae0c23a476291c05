// Unpacking on several workers: the outcome must not depend on which worker
// runs first, so the file double shakes the timing with short random sleeps
// and every case runs a number of times.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "install_fixture.hpp"
#include "install_manager/full_install.hpp"
#include "install_manager/install_controls.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/zip_fixture.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::FakeFileOps;
using test::ZipFixtureEntry;
using test_support::InstallTest;

// Passed to unpack_full_package by unpack(); the bound on opens after a cancel is derived from it
// as well.
constexpr std::size_t kWorkers = 4;
constexpr int kRepeats = 8;

// Has to give the same names as test::numbered_entries, padded to three digits: 7 becomes
// "f007.txt". The tests also expect each such entry to hold its own name as content.
std::string numbered(std::size_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "f%03zu.txt", index);
  return name;
}

// Sleeps up to `most` microseconds, differently on each call.
void jitter(int most) {
  // Each thread has its own generator, seeded from its id, so no lock is needed and the threads
  // don't sleep in step. `most` must be above zero because it is used as a divisor.
  thread_local std::minstd_rand random(
      static_cast<unsigned>(std::hash<std::thread::id>{}(std::this_thread::get_id())));
  std::this_thread::sleep_for(std::chrono::microseconds(random() % most));
}

class ParallelUnpackTest : public InstallTest {
 protected:
  fs::path archive() const { return home_.path() / "package.zip"; }
  fs::path target() const { return home_.path() / "lib" / ".g1.new"; }
  // Tests that don't look at progress pass an empty sink. Cancelling goes through the mark of
  // "g1", so a test that sets it must clear it.
  Status unpack(const DownloadProgressSink& progress = {}) {
    return unpack_full_package("g1", archive(), target(), DownloadControl::following_marks("g1"),
                               progress, kWorkers);
  }
};

// A failure must not stop the entries below it: they are still written, and one of them may fail
// and take over the report. The message is therefore that of the lowest failing entry, whatever
// the timing.
TEST_F(ParallelUnpackTest, TheLowestFailingEntryIsReportedWhicheverFailsFirst) {
  struct Failure {
    std::string name;
    int nth;  // the nth open of that name fails
    int errno_value;
  };
  struct Row {
    const char* what;
    std::set<std::size_t> duplicates;  // these entries are all named "dup.txt"
    std::vector<Failure> failures;
    std::set<std::size_t> slow;  // entries whose open takes 3 ms more
    std::size_t lowest;          // every entry below it is written
    std::string message;
  };
  // In the third row entries 0 and 40 share a name, so the second open of "dup.txt" is entry 40.
  // It fails with error 28 while the slow entries 10 to 19 hold back entry 20, whose error 5 must
  // still be the one reported.
  const std::vector<Row> rows{
      {"the lowest fails last",
       {},
       {{"f041.txt", 1, ENOSPC}, {"f017.txt", 1, EIO}, {"f052.txt", 1, EACCES}},
       {17},
       17,
       "extract failed: Input/output error (os error 5)"},
      {"the lowest fails first, the next one later",
       {},
       {{"f002.txt", 1, EIO}, {"f003.txt", 1, ENOSPC}},
       {3},
       2,
       "extract failed: Input/output error (os error 5)"},
      {"a duplicate fails long before an entry below it is reached",
       {0, 40},
       {{"dup.txt", 2, ENOSPC}, {"f020.txt", 1, EIO}},
       {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       20,
       "extract failed: Input/output error (os error 5)"},
      {"only the last entry",
       {},
       {{"f063.txt", 1, ENOSPC}},
       {},
       63,
       "extract failed: No space left on device (os error 28)"},
  };
  for (const Row& row : rows) {
    std::vector<ZipFixtureEntry> entries = test::numbered_entries(64);
    for (std::size_t index : row.duplicates) entries[index].name = "dup.txt";
    test::write_zip(archive(), entries);
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      SCOPED_TRACE(std::string(row.what) + ", run " + std::to_string(repeat));
      // A new double for each run, so the counting of opens behind `nth` starts afresh.
      FakeFileOps files;
      platform::ScopedOverride<platform::FileOps> override_files(files);
      for (const Failure& failure : row.failures) {
        files.fail_on_path(FakeFileOps::Op::open_write, "/" + failure.name, failure.nth,
                           failure.errno_value);
      }
      std::set<std::string> slow;
      for (std::size_t index : row.slow) slow.insert(numbered(index));
      // The hook runs on the threads that open files. It only reads the set, which is filled
      // beforehand, so it takes no lock.
      files.before_each([&](const FakeFileOps::Call& call) {
        if (call.op != FakeFileOps::Op::open_write) return;
        if (slow.contains(call.from.filename().string())) {
          std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        jitter(300);
      });
      auto unpacked = unpack();
      ASSERT_FALSE(unpacked.ok());
      EXPECT_EQ(unpacked.message(), row.message);
      for (std::size_t index = 0; index < row.lowest; ++index) {
        // A shared name has no single expected content here, as its second open is made to fail.
        if (row.duplicates.contains(index)) continue;
        EXPECT_EQ(read_text(target() / numbered(index)), numbered(index)) << index;
      }
      EXPECT_TRUE(fs::exists(archive()));
    }
  }
}

TEST_F(ParallelUnpackTest, EntriesOfOnePathAreWrittenByOneWorkerInArchiveOrder) {
  // 120 entries over 8 paths, each spelled several ways, among 40 unique
  // files; every entry holds its own index, so the last one must win.
  const std::vector<std::string> spellings{"t%d.txt", "./t%d.txt", "x/../t%d.txt"};
  std::vector<ZipFixtureEntry> entries;
  std::map<std::string, std::string> last;
  // Every fourth index is a unique file; the others go to path (index / 3) % 8 in spelling index %
  // 4. Index 6 gives "x/../t2.txt" and index 8 gives "t2.txt", which are the same file.
  for (int index = 0; index < 160; ++index) {
    char name[32];
    if (index % 4 == 3) {
      std::snprintf(name, sizeof name, "u%03d.txt", index);
    } else {
      std::snprintf(name, sizeof name, spellings[index % 4].c_str(), (index / 3) % 8);
    }
    const std::string data = "entry " + std::to_string(index);
    entries.push_back({name, data});
    // Normalising removes "./" and "x/..", so all spellings share one key and the highest index
    // overwrites the earlier ones.
    last[fs::path(name).lexically_normal().generic_string()] = data;
  }
  test::write_zip(archive(), entries);
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    SCOPED_TRACE(repeat);
    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> override_files(files);
    std::mutex mutex;
    std::map<std::string, std::set<std::thread::id>> writers;
    files.before_each([&](const FakeFileOps::Call& call) {
      if (call.op != FakeFileOps::Op::open_write) return;
      {
        std::lock_guard lock(mutex);
        writers[call.from.filename().string()].insert(std::this_thread::get_id());
      }
      // Outside the lock, so that the sleeps of different workers overlap instead of queueing.
      jitter(200);
    });
    ASSERT_TRUE(unpack().ok());
    for (const auto& [path, data] : last) EXPECT_EQ(read_text(target() / path), data) << path;
    std::set<std::thread::id> all;
    for (int t = 0; t < 8; ++t) {
      const std::string name = "t" + std::to_string(t) + ".txt";
      // One writer per path is what keeps its entries in archive order. Looking up a path that was
      // never opened adds an empty set, so that fails here too.
      EXPECT_EQ(writers[name].size(), 1u) << name;
    }
    for (const auto& [name, threads] : writers) all.insert(threads.begin(), threads.end());
    EXPECT_GT(all.size(), 1u);  // the work really was shared
  }
}

TEST_F(ParallelUnpackTest, ProgressIsSentFromTheCallingThreadOnly) {
  test::write_zip(archive(), test::numbered_entries(100));
  FakeFileOps files;
  platform::ScopedOverride<platform::FileOps> override_files(files);
  std::mutex mutex;
  std::set<std::thread::id> writers;
  files.before_each([&](const FakeFileOps::Call& call) {
    if (call.op != FakeFileOps::Op::open_write) return;
    {
      std::lock_guard lock(mutex);
      writers.insert(std::this_thread::get_id());
    }
    jitter(500);
  });
  // Filled without a lock, which holds only because progress arrives on the calling thread, as
  // checked below.
  std::vector<std::uint64_t> done;
  std::set<std::thread::id> reporters;
  ASSERT_TRUE(unpack([&](const InstallProgress& progress) {
                reporters.insert(std::this_thread::get_id());
                done.push_back(std::get<InstallProgress::Extracting>(progress.phase).done);
              }).ok());
  // The counts rise in order however the workers finish: steps of 16 from 1 up to 97, then the
  // final 100.
  EXPECT_EQ(done, (std::vector<std::uint64_t>{1, 17, 33, 49, 65, 81, 97, 100}));
  EXPECT_EQ(reporters, std::set<std::thread::id>{std::this_thread::get_id()});
  EXPECT_GT(writers.size(), 1u);
  // The calling thread only reports; it opens no entry for writing itself.
  EXPECT_FALSE(writers.contains(std::this_thread::get_id()));
}

TEST_F(ParallelUnpackTest, ACancelStopsEveryWorkerWithinOneEntry) {
  test::write_zip(archive(), test::numbered_entries(200));
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    SCOPED_TRACE(repeat);
    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> override_files(files);
    std::mutex mutex;
    // Stays at -1 until the cancel. The increment comes before the reset to 0, so the open of
    // f050.txt isn't counted, and the shared lock means each counted open came after the mark was
    // set.
    int opened_after_cancel = -1;
    files.before_each([&](const FakeFileOps::Call& call) {
      if (call.op != FakeFileOps::Op::open_write) return;
      {
        std::lock_guard lock(mutex);
        if (opened_after_cancel >= 0) ++opened_after_cancel;
        if (call.from.filename() == "f050.txt") {
          mark_cancelled("g1");
          opened_after_cancel = 0;
        }
      }
      jitter(300);
    });
    // A slow receiver of progress: the workers must see the cancel themselves.
    auto unpacked = unpack(
        [](const InstallProgress&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    // Without this the next run would start out cancelled, and a failing assertion below would
    // leave the mark behind.
    unmark_cancelled("g1");
    ASSERT_FALSE(unpacked.ok());
    EXPECT_EQ(unpacked.message(), "Cancelled.");
    // Each of the other workers finishes at most the entry it is in.
    EXPECT_GE(opened_after_cancel, 0);
    // One of the four workers is in f050.txt itself, which leaves three that may each have been
    // about to open an entry.
    EXPECT_LE(opened_after_cancel, static_cast<int>(kWorkers) - 1);
    EXPECT_FALSE(fs::exists(target()));
    EXPECT_FALSE(fs::exists(archive()));
    // The cancel deleted the package, so the next run needs a new one.
    test::write_zip(archive(), test::numbered_entries(200));
  }
}

TEST_F(ParallelUnpackTest, EveryNameIsCheckedBeforeAnythingIsWritten) {
  // First, middle and last entry: with the bad name at 63, checking names while writing would
  // already have opened earlier files.
  for (const std::size_t unsafe_at : {std::size_t{0}, std::size_t{31}, std::size_t{63}}) {
    SCOPED_TRACE(unsafe_at);
    std::vector<ZipFixtureEntry> entries = test::numbered_entries(64);
    entries[unsafe_at].name = "../escape.txt";
    test::write_zip(archive(), entries);
    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> override_files(files);
    auto unpacked = unpack();
    ASSERT_FALSE(unpacked.ok());
    EXPECT_EQ(unpacked.message(), kUnsafePackageMessage);
    EXPECT_EQ(files.count(FakeFileOps::Op::open_write), 0);
    // is_empty throws on a missing path, so this also expects the folder to exist after the
    // refusal.
    EXPECT_TRUE(fs::is_empty(target()));
    EXPECT_FALSE(fs::exists(home_.path() / "lib" / "escape.txt"));
  }
}

}  // namespace
}  // namespace zl::install
