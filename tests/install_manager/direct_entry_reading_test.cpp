// The unpacking reads stored and deflated entries straight from the package
// file; whatever it cannot read that way goes to libzip. Files must come out
// the same, and a damaged package must fail with libzip's own words.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "install_fixture.hpp"
#include "install_manager/archive_entry.hpp"
#include "install_manager/full_install.hpp"
#include "install_manager/zip_direct_reader.hpp"
#include "install_manager/zip_handles.hpp"
#include "install_manager/zip_raw_names.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/zip_fixture.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::FakeFileOps;
using test::ZipFixtureEntry;
using test_support::InstallTest;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are on file before the
// caller opens the path again.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The generator's sequence is fixed by the C++ standard, so a given seed yields the same bytes on
// every run and platform. Such noise hardly shrinks when deflated, unlike the repeated text next
// to it.
std::string random_bytes(std::size_t size, unsigned seed) {
  std::minstd_rand random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// The order matters: the damage tests address docs/text.txt as entry 2 and expect small.txt, which
// stands before it, to be written. The sizes run from nothing to 700 KiB, so both empty entries
// and ones that need many reads are covered.
std::vector<ZipFixtureEntry> mixed_entries() {
  std::string text;
  while (text.size() < 600 * 1024)
    text += "a line of text that deflates well, " + std::to_string(text.size());
  return {{"empty.txt", ""},
          {"small.txt", "small"},
          {"docs/text.txt", text},
          {"docs/deep/noise.bin", random_bytes(700 * 1024, 7)},
          {"last.txt", "the last one"}};
}

// The central directory of an archive held in memory.
std::vector<ZipDirectoryEntry> directory_of(const std::string& bytes) {
  auto directory = read_zip_directory(
      bytes.size(), [&bytes](std::uint64_t offset, std::size_t length, std::string& out) {
        // A range past the end is reported as unreadable. Without this check substr would quietly
        // return fewer bytes than were asked for.
        if (offset + length > bytes.size()) return false;
        out = bytes.substr(offset, length);
        return true;
      });
  EXPECT_TRUE(directory.has_value());
  // The expectation above records a failure but does not stop, so an empty list is returned
  // instead of reading a value that is not there.
  return directory.value_or(std::vector<ZipDirectoryEntry>{});
}

// Where entry `index`'s record starts in the central directory.
std::size_t central_record(const std::string& bytes, std::size_t index) {
  // Searches for the signature that opens each central directory record, stepping over its four
  // bytes to find the next one. This holds only while no entry's data contains the same four
  // bytes.
  std::size_t at = bytes.find("PK\x01\x02");
  for (std::size_t i = 0; i < index; ++i) at = bytes.find("PK\x01\x02", at + 4);
  return at;
}

// What libzip alone says of entry `index`, in the unpacking's words.
std::string libzip_words(const fs::path& archive, std::uint64_t index) {
  // Goes through the same stages as the unpacking, opening the archive, opening the entry, then
  // reading it, and puts that stage's prefix before libzip's message. Success is written as
  // "fine", which the tests also use for a successful unpacking, so the two can be compared as
  // strings.
  auto opened = open_zip_archive(archive);
  if (!opened) return "not a valid game package: " + opened.error().message;
  auto entry = open_zip_entry(opened->get(), index);
  if (!entry) return "bad archive entry: " + entry.error().message;
  // Held to the declared size, as every written entry is.
  const std::optional<std::uint64_t> declared = zip_entry_size(opened->get(), index);
  std::uint64_t passed = 0;
  auto read =
      read_zip_entry(entry->get(), "extract failed: ", [&](std::string_view bytes) -> Status {
        // The chunk is counted before the comparison, so the one that crosses the declared size is
        // itself refused. An entry with no declared size is not capped.
        passed += bytes.size();
        if (declared && passed > *declared) {
          return fail("extract failed: " + std::string(kEntryPastDeclaredSize));
        }
        return {};
      });
  return read ? std::string("fine") : read.message();
}

class DirectEntryReadingTest : public InstallTest {
 protected:
  fs::path archive() const { return home_.path() / "package.zip"; }
  fs::path target() const { return home_.path() / "lib" / ".g1.new"; }
};

TEST_F(DirectEntryReadingTest, StoredAndDeflatedEntriesComeOutWhole) {
  const std::vector<ZipFixtureEntry> entries = mixed_entries();
  for (const bool deflated : {false, true}) {
    SCOPED_TRACE(deflated ? "deflated" : "stored");
    if (deflated) {
      test::write_deflated_zip(archive(), entries);
    } else {
      test::write_zip(archive(), entries);
    }
    for (const std::size_t workers : {std::size_t{1}, std::size_t{4}}) {
      // A new fake for each run starts its counters at zero, so the read_at count below belongs to
      // this run alone.
      FakeFileOps files;
      platform::ScopedOverride<platform::FileOps> override_files(files);
      ASSERT_TRUE(unpack_full_package("g1", archive(), target(),
                                      DownloadControl::following_marks("g1"), {}, workers)
                      .ok());
      for (const ZipFixtureEntry& entry : entries) {
        EXPECT_EQ(read_bytes(target() / entry.name), entry.data) << entry.name;
      }
      // The contents would be right through libzip as well; only this count shows that the direct
      // path was used.
      EXPECT_GT(files.count(FakeFileOps::Op::read_at), 0);  // read straight from the file
    }
  }
}

TEST_F(DirectEntryReadingTest, ADamagedEntryFailsWithLibzipsWords) {
  test::write_deflated_zip(archive(), mixed_entries());
  const std::string original = read_bytes(archive());
  const std::vector<ZipDirectoryEntry> directory = directory_of(original);
  ASSERT_EQ(directory.size(), 5u);
  const ZipDirectoryEntry& text = directory[2];
  const std::size_t text_record = central_record(original, 2);
  struct Row {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  // Each row damages the third entry (600 KiB of text, deflated).
  const std::vector<Row> rows{
      {"a byte of the deflated data",
       [&](std::string& bytes) {
         // A local header has 30 fixed bytes followed by the name, here 13 characters, so this is
         // byte 943 from the header's start, inside the deflated data.
         bytes[text.local_header_offset + 30 + text.name.size() + 900] ^= 0x55;
       }},
      {"the directory's CRC", [&](std::string& bytes) { bytes[text_record + 16] ^= 0x01; }},
      {"the directory's size, one byte more",
       [&](std::string& bytes) { ++bytes[text_record + 24]; }},
      {"the local header's signature",
       [&](std::string& bytes) { bytes[text.local_header_offset] = 'X'; }},
      {"an encryption flag", [&](std::string& bytes) { bytes[text_record + 8] |= 0x01; }},
      {"compressed data cut short",
       [&](std::string& bytes) {
         // Offset 20 is the lowest byte of the compressed size. It is taken as unsigned char first
         // because plain char may be signed, which would give a different number for bytes from
         // 128 up.
         bytes[text_record + 20] =
             static_cast<char>(static_cast<unsigned char>(bytes[text_record + 20]) - 40);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts from the undamaged bytes, so the damages do not add up.
    std::string damaged = original;
    row.damage(damaged);
    write_bytes(archive(), damaged);
    // The expected words come from libzip reading the same damaged file. The test therefore
    // demands agreement between the two paths and holds no copy of the library's messages.
    const std::string expected = libzip_words(archive(), 2);
    for (const std::size_t workers : {std::size_t{1}, std::size_t{3}}) {
      auto unpacked = unpack_full_package("g1", archive(), target(),
                                          DownloadControl::following_marks("g1"), {}, workers);
      // What libzip lets pass passes here too.
      EXPECT_EQ(unpacked.ok() ? std::string("fine") : unpacked.message(), expected);
      // Those below are written, unless an entry ran past its size: then the folder goes.
      if (expected.ends_with(kEntryPastDeclaredSize)) {
        EXPECT_FALSE(fs::exists(target()));
      } else {
        EXPECT_EQ(read_bytes(target() / "small.txt"), "small");
      }
    }
  }
}

TEST_F(DirectEntryReadingTest, FolderEntriesAreMadeAndADamagedHeaderIsLibzips) {
  // The mode is octal: 040000 marks a directory and 0750 is its permissions, which the unpacked
  // folder must carry.
  const std::vector<ZipFixtureEntry> entries{
      {"docs/", "", 040750}, {"docs/a.txt", "a"}, {"empty/", ""}};
  test::write_zip(archive(), entries);
  ASSERT_TRUE(
      unpack_full_package("g1", archive(), target(), DownloadControl::following_marks("g1"), {}, 2)
          .ok());
  EXPECT_TRUE(fs::is_directory(target() / "empty"));
  // The mask leaves just the read, write and execute bits, so any special mode bits on the folder
  // do not disturb the comparison.
  EXPECT_EQ(fs::status(target() / "docs").permissions() & fs::perms::all,
            static_cast<fs::perms>(0750));
  EXPECT_EQ(read_bytes(target() / "docs/a.txt"), "a");

  std::string damaged = test::make_zip(entries);
  // Entry 2 is "empty/", which has no data to read. Its broken header must still give the same
  // outcome as libzip, whether that is an error or not.
  damaged[directory_of(damaged)[2].local_header_offset] = 'X';
  write_bytes(archive(), damaged);
  const std::string expected = libzip_words(archive(), 2);
  auto unpacked =
      unpack_full_package("g1", archive(), target(), DownloadControl::following_marks("g1"), {}, 2);
  EXPECT_EQ(unpacked.ok() ? std::string("fine") : unpacked.message(), expected);
}

TEST_F(DirectEntryReadingTest, TheDirectoryReadsLikeLibzip) {
  test::write_deflated_zip(archive(), mixed_entries());
  const std::vector<ZipDirectoryEntry> directory = directory_of(read_bytes(archive()));
  auto opened = open_zip_archive(archive());
  ASSERT_TRUE(opened.ok());
  // Has to stop the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(directory.size(), zip_entry_count(opened->get()));
  for (std::uint64_t index = 0; index < directory.size(); ++index) {
    zip_stat_t stat;
    // libzip requires the structure to be initialised before zip_stat_index fills it.
    zip_stat_init(&stat);
    ASSERT_EQ(zip_stat_index(opened->get(), index, 0, &stat), 0);
    EXPECT_EQ(directory[index].name, stat.name);
    EXPECT_EQ(directory[index].size, stat.size);
    EXPECT_EQ(directory[index].compressed_size, stat.comp_size);
    EXPECT_EQ(directory[index].crc, stat.crc);
    EXPECT_EQ(directory[index].method, stat.comp_method);
  }
}

// An entry that inflates past its declared size: the direct reader passes on
// no byte beyond it (and hands the entry to libzip), and whatever writes an
// entry refuses bytes past the declared size, on either path.
TEST_F(DirectEntryReadingTest, NoEntryWritesPastItsDeclaredSize) {
  // 4 << 20 is 4194304 zero bytes, which deflate to very little.
  test::write_deflated_zip(archive(), {{"bomb.bin", std::string(4 << 20, '\0')}});
  std::string bytes = read_bytes(archive());
  // The uncompressed size is at offset 22 of the local header and offset 24 of the central record.
  // Both are changed, so the two headers agree with each other and only the data contradicts them.
  for (const std::size_t at : {bytes.find("PK\x03\x04") + 22, bytes.find("PK\x01\x02") + 24}) {
    // Writes 1000, hexadecimal 3E8, lowest byte first: E8 03 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((1000 >> (8 * i)) & 0xff);
  }
  write_bytes(archive(), bytes);
  const std::vector<ZipDirectoryEntry> directory = directory_of(bytes);
  ASSERT_EQ(directory.size(), 1u);

  auto file = platform::file_ops().open_read(archive());
  ASSERT_TRUE(file.ok());
  ZipDirectReader reader(std::move(*file), bytes.size());
  // locate must come before read, as it picks the entry whose bytes read then passes on.
  ASSERT_TRUE(reader.locate(directory[0]));
  std::uint64_t passed = 0;
  auto read = reader.read([&](std::string_view chunk) -> Status {
    passed += chunk.size();
    return {};
  });
  ASSERT_TRUE(read.ok());
  // The call succeeds while handing the entry over: use_libzip is a result, not an error. Bytes
  // may already have been passed on by then, which is why the count is bounded by 1000 and not
  // expected to be zero.
  EXPECT_EQ(*read, ZipDirectReader::Read::use_libzip);
  EXPECT_LE(passed, 1000u);

  const fs::path written = home_.path() / "written.bin";
  // The cap of 1000 is tested without any archive. The first 600 bytes fit; the next 600 would
  // make 1200 and are refused as a whole, so the file keeps 600 bytes and is not filled up to
  // 1000.
  const Status capped = write_file_entry(
      [](const EntryBytesSink& sink) -> Status {
        // A refusal from the sink has to be returned at once, since it is how the writer stops the
        // source.
        if (auto first = sink(std::string(600, 'a')); !first) return first;
        return sink(std::string(600, 'b'));
      },
      written, "extract failed: ", std::nullopt, 1000);
  ASSERT_FALSE(capped.ok());
  EXPECT_EQ(capped.message(), "extract failed: " + std::string(kEntryPastDeclaredSize));
  EXPECT_EQ(fs::file_size(written), 600u);

  // Whole unpacking must end the same way with one worker or several: the size error is reported
  // and the target folder is gone, including anything written before the failure.
  for (const std::size_t workers : {std::size_t{1}, std::size_t{3}}) {
    const Status unpacked = unpack_full_package(
        "g1", archive(), target(), DownloadControl::following_marks("g1"), {}, workers);
    ASSERT_FALSE(unpacked.ok());
    EXPECT_EQ(unpacked.message(), "extract failed: " + std::string(kEntryPastDeclaredSize));
    EXPECT_FALSE(fs::exists(target()));
  }
}

}  // namespace
}  // namespace zl::install
