/*
 * Checks the way from a downloaded package to an unpacked folder: hashing the file, judging the
 * published hash, turning entry names into relative paths, and unpacking. The unpacking tests
 * write a small zip at archive(), run unpack_full_package into target(), then look at the returned
 * message, the folder and, where it matters, whether the package is still there. A cancel arrives
 * either through a mark kept per id, which outlives the call and has to be cleared by the test, or
 * through a DownloadControl the caller holds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <string>

#include "install_fixture.hpp"
#include "install_manager/archive_entry.hpp"
#include "install_manager/full_install.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/package_digest.hpp"
#include "platform/mounted_volumes.fake.hpp"
#include "platform/seam.hpp"
#include "support/zip_fixture.hpp"

namespace zl::install {
namespace {

using test::ZipFixtureEntry;
using test_support::InstallTest;
namespace fs = std::filesystem;

// SHA-256 of "abc" (FIPS 180-4 example).
constexpr std::string_view kAbcDigest =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class PackageDigestTest : public InstallTest {};

TEST_F(PackageDigestTest, FileDigestIsLowerHexAcrossBlocks) {
  const fs::path file = home_.path() / "abc.bin";
  write_text(file, "abc");
  auto digest = sha256_file(file);
  ASSERT_TRUE(digest.ok());
  EXPECT_EQ(*digest, kAbcDigest);

  // One byte past the 1 MiB block.
  write_text(file, std::string((1 << 20) + 1, 'a'));
  // At 1048577 bytes the second block holds a single byte, so hashing stale buffer contents after
  // a short read would change the digest.
  auto big = sha256_file(file);
  ASSERT_TRUE(big.ok());
  EXPECT_EQ(*big, "4a3f0c0c213adea174f9a3d4c13177315b588bdb2e9c1012d3d0bf0453ca0f6a");

  auto missing = sha256_file(home_.path() / "nothing.bin");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "cannot read download: No such file or directory (os error 2)");
}

TEST_F(PackageDigestTest, PublishedHashRules) {
  const std::string digest(kAbcDigest);
  std::string upper = digest;
  // toupper is defined only for EOF and values an unsigned char can hold, hence the inner cast.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Row {
    std::string published;
    bool usable;
    std::string logged;  // the text between the parentheses of the refusal line
  };
  // A usable hash is 64 hex digits of either case once outer white space is trimmed, and it comes
  // back in lower case. The refused rows are blank, 63 digits, 65 digits, and 64 characters ending
  // in "g". The blank row is logged as empty, so the log shows the trimmed text.
  const std::array<Row, 8> rows{{
      {digest, true, ""},
      {upper, true, ""},
      {"  " + digest + "\t\n", true, ""},
      {"", false, ""},
      {"   ", false, ""},
      {digest.substr(1), false, digest.substr(1)},
      {digest + "0", false, digest + "0"},
      {digest.substr(1) + "g", false, digest.substr(1) + "g"},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.published);
    auto hash = require_integrity_hash("g1", "download", row.published);
    // Stops the test on a mismatch, because the lines below read the value or the message
    // according to this outcome.
    ASSERT_EQ(hash.ok(), row.usable);
    if (row.usable) {
      EXPECT_EQ(*hash, digest);
    } else {
      EXPECT_EQ(hash.message(), kMissingHashMessage);
      EXPECT_TRUE(logged("games.log", "download: g1 has no usable sha256 (" + row.logged +
                                          "); refusing to install unverified"));
    }
  }
}

TEST(SafeEntryPathTest, RefusesNamesThatLeaveTheFolder) {
  // Both slashes separate parts, and a name is refused once its depth drops below zero:
  // "a/../../evil.txt" goes 1, 0, -1. Drive prefixes and leading slashes are refused too. The name
  // with a NUL needs its length of 11 spelled out, since the constructor would otherwise stop at
  // "ok", a harmless name.
  const std::array<std::string, 12> unsafe{"../evil.txt",
                                           "..\\evil.txt",
                                           "a/../../evil.txt",
                                           "C:evil.txt",
                                           "c:/evil.txt",
                                           "/etc/passwd",
                                           "\\evil.txt",
                                           "\\\\server\\share\\evil.txt",
                                           "\\\\?\\C:\\evil.txt",
                                           "\\\\.\\pipe\\x",
                                           std::string("ok\0/../../x", 11),
                                           "./../x"};
  for (const std::string& name : unsafe) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(safe_entry_path(name).has_value());
  }
}

TEST(SafeEntryPathTest, AcceptsOddButContainedNames) {
  struct Row {
    std::string name;
    std::string path;
  };
  // A ".." is fine while the depth stays at zero or more: "a/../b.txt" goes 1, 0 and ends as
  // "b.txt". Only a part that is exactly ".." climbs, so "..a" and "b.." are kept as ordinary
  // names.
  const std::array<Row, 6> rows{{
      {"./a.txt", "a.txt"},
      {"a/../b.txt", "b.txt"},
      {"d\\e\\f.txt", "d/e/f.txt"},
      {"d//e.txt", "d/e.txt"},
      {"..a/b..", "..a/b.."},
      {"dir/", "dir"},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto path = safe_entry_path(row.name);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->generic_string(), row.path);
  }
}

class UnpackTest : public InstallTest {
 protected:
  fs::path archive() const { return home_.path() / "package.zip"; }
  fs::path target() const { return home_.path() / "lib" / ".g1.new"; }
  Status unpack() {
    // Progress is passed on to emit_install_progress, which is how an EventRecorder in a test gets
    // to see it.
    return unpack_full_package(
        "g1", archive(), target(), DownloadControl::following_marks("g1"),
        [](const InstallProgress& progress) { emit_install_progress(progress); });
  }
};

TEST_F(UnpackTest, HostileArchivesAreRefusedAndWriteNothingOutside) {
  const std::array<std::string, 7> names{"../escape.txt",
                                         "..\\escape.txt",
                                         "C:escape.txt",
                                         "/escape.txt",
                                         "\\\\srv\\share\\escape.txt",
                                         "sub/../../escape.txt",
                                         std::string("a\0b", 3)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // The good entry comes first, so the refusal has to cover the whole package and not just skip
    // the bad name.
    test::write_zip(archive(), {{"first.txt", "1"}, {name, "evil"}});
    auto unpacked = unpack();
    ASSERT_FALSE(unpacked.ok());
    EXPECT_EQ(unpacked.message(), kUnsafePackageMessage);
    // From lib/.g1.new, both "../escape.txt" and "sub/../../escape.txt" would land in lib, one
    // level above the target.
    EXPECT_FALSE(fs::exists(home_.path() / "lib" / "escape.txt"));
    EXPECT_FALSE(fs::exists(home_.path() / "escape.txt"));
    EXPECT_FALSE(fs::exists("/escape.txt"));
    // A refused package stays on disk, whereas a cancel deletes it.
    EXPECT_TRUE(fs::exists(archive()));
  }
}

TEST_F(UnpackTest, LaysOutFoldersFilesAndNeverLinks) {
  // "./top.txt" and "top.txt" name one path, and the later entry wins. Mode 0120777 marks a
  // symbolic link; it is written as a plain file whose text is the link's destination.
  test::write_zip(archive(), {{"docs/", ""},
                              {"a\\b\\deep.txt", "deep"},
                              {"./top.txt", "old"},
                              {"top.txt", "new"},
                              {"link", "/etc/passwd", 0120777}});
  fs::create_directories(target() / "stale");
  ASSERT_TRUE(unpack().ok());
  EXPECT_TRUE(fs::is_directory(target() / "docs"));
  EXPECT_EQ(read_text(target() / "a" / "b" / "deep.txt"), "deep");
  EXPECT_EQ(read_text(target() / "top.txt"), "new");
  EXPECT_FALSE(fs::exists(target() / "stale"));  // a leftover is emptied first
  EXPECT_FALSE(fs::is_symlink(target() / "link"));
  EXPECT_EQ(read_text(target() / "link"), "/etc/passwd");
}

TEST_F(UnpackTest, UnixModesAreKeptWithoutSpecialOrOtherWritableBits) {
  struct Row {
    std::string name;
    std::uint32_t unix_mode;  // 0: the archive records none
    unsigned expected;
  };
  // A recorded mode is cut to 0775, then the owner gains read and write, plus search on folders:
  // 0104777 becomes 0775, 0100400 becomes 0600 and 040500 becomes 0700.
  const std::array<Row, 9> rows{{
      {"run.sh", 0100755, 0755},
      {"all.sh", 0104777, 0775},  // setuid and others' write dropped
      {"sticky", 0101664, 0664},
      {"read-only", 0100400, 0600},  // the owner can always rewrite it
      {"plain.txt", 0, 0644},
      {"bin/", 040755, 0755},
      {"shared/", 041777, 0775},
      {"locked/", 040500, 0700},
      {"secret/", 040000, 0700},
  }};
  std::vector<ZipFixtureEntry> entries;
  for (const Row& row : rows) entries.push_back({row.name, "", row.unix_mode});
  test::write_zip(archive(), entries);
  // Fixes the process-wide mask so the results don't depend on the environment. It would take
  // group write from a plain create, so the expected 0775 also shows that the recorded mode is
  // applied in spite of the mask.
  const mode_t old_mask = umask(022);
  const Status unpacked = unpack();
  // Put back before the assertion, which returns on failure and would leave the changed mask to
  // later tests.
  umask(old_mask);
  ASSERT_TRUE(unpacked.ok()) << unpacked.message();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    struct stat info {};
    ASSERT_EQ(stat((target() / row.name).c_str(), &info), 0);
    // 07777 drops the file type but keeps the setuid, setgid and sticky bits, so one that survived
    // would show here.
    EXPECT_EQ(info.st_mode & 07777, row.expected);
  }
}

TEST_F(UnpackTest, DeflatedEntriesAreStreamed) {
  const std::string big(3 << 20, 'z');
  test::write_deflated_zip(archive(), {{"big.bin", big}, {"dir/small.txt", "small"}});
  ASSERT_TRUE(unpack().ok());
  EXPECT_EQ(read_text(target() / "big.bin"), big);
  EXPECT_EQ(read_text(target() / "dir" / "small.txt"), "small");
}

TEST_F(UnpackTest, ExtractingEventsAreThinnedToEverySixteenthAndTheLast) {
  struct Row {
    std::size_t entries;
    std::vector<int> done;
  };
  // Events come at counts 1, 17, 33 and so on, plus the final count. With 20 entries that gives 1,
  // 17, 20; with 17 the last is already on the step and is sent once. An empty archive sends none
  // but still yields the folder.
  const std::array<Row, 5> rows{
      {{0, {}}, {1, {1}}, {17, {1, 17}}, {33, {1, 17, 33}}, {20, {1, 17, 20}}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entries);
    zl::test::EventRecorder recorder;
    test::write_zip(archive(), test::numbered_entries(row.entries));
    ASSERT_TRUE(unpack().ok());
    std::vector<std::string> expected;
    for (int done : row.done)
      expected.push_back(extracting("g1", done, static_cast<int>(row.entries)));
    std::vector<std::string> seen;
    for (const auto& event : recorder.events()) seen.push_back(event.payload_json);
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(fs::is_directory(target()));
  }
}

TEST_F(UnpackTest, CancelDuringUnpackingRemovesFolderAndPackage) {
  test::write_zip(archive(), test::numbered_entries(40));
  auto cancel_after_first = [&](const InstallProgress&) { mark_cancelled("g1"); };
  auto unpacked = unpack_full_package("g1", archive(), target(),
                                      DownloadControl::following_marks("g1"), cancel_after_first);
  // Cleared before the assertions, since a failing ASSERT returns at once and the mark would
  // cancel later work on the same id.
  unmark_cancelled("g1");
  ASSERT_FALSE(unpacked.ok());
  EXPECT_EQ(unpacked.message(), "Cancelled.");
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_FALSE(fs::exists(archive()));
}

// The unpacking reads the install's own token: its holder's cancel halts it
// without any mark of the id, on either reading route.
TEST_F(UnpackTest, TheInstallsTokenHaltsTheUnpackingWithoutAMark) {
  struct Row {
    const char* name;
    bool deflated;
  };
  for (const Row row : {Row{"stored, read directly", false}, Row{"deflated", true}}) {
    SCOPED_TRACE(row.name);
    if (row.deflated) {
      test::write_deflated_zip(archive(), {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}});
    } else {
      test::write_zip(archive(), test::numbered_entries(40));
    }
    // A new token for each row; the cancel of the first row would otherwise stop the second before
    // it began.
    DownloadControl halt;
    auto cancel_after_first = [&](const InstallProgress&) { halt.cancel(); };
    auto unpacked = unpack_full_package("g1", archive(), target(), halt, cancel_after_first);
    ASSERT_FALSE(unpacked.ok());
    EXPECT_EQ(unpacked.message(), "Cancelled.");
    EXPECT_FALSE(is_cancelled("g1"));
    EXPECT_FALSE(fs::exists(target()));
    EXPECT_FALSE(fs::exists(archive()));
  }
}

// An archive that declares more than the disk holds is refused before
// anything is written.
TEST_F(UnpackTest, AnArchiveThatDeclaresMoreThanIsFreeIsRefusedBeforeWriting) {
  // The declared sizes add up to 3 MiB and one byte, shown as 3.0 MiB. The compressed file is far
  // smaller, so the check has to go by the declared sizes.
  test::write_deflated_zip(archive(), {{"big.bin", std::string(3 << 20, 'z')}, {"a.txt", "a"}});
  struct Row {
    std::uint64_t available;
    std::string error;  // empty: unpacked
  };
  const std::array<Row, 2> rows{{
      {1 << 20, "not enough room: the game needs 3.0 MiB, 1.0 MiB is free"},
      {10 << 20, ""},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.available);
    platform::FakeVolumeTable volumes;
    volumes.spaces[target().string()] = {row.available, 100 << 20};
    platform::ScopedOverride<platform::VolumeTable> use(volumes);
    const Status unpacked = unpack();
    // Success is folded into an empty string so that one comparison covers both rows.
    EXPECT_EQ(unpacked.ok() ? std::string() : unpacked.message(), row.error);
    EXPECT_EQ(fs::exists(target() / "a.txt"), row.error.empty());
    EXPECT_EQ(fs::exists(target()), row.error.empty());
  }
}

// An entry whose data inflates past the size it declares is stopped there,
// and the partial folder goes.
TEST_F(UnpackTest, AnEntryInflatingPastItsDeclaredSizeFailsAndLeavesNoFolder) {
  test::write_deflated_zip(archive(), {{"bomb.bin", std::string(4 << 20, '\0')}});
  // Claim 1000 bytes in the local and the central header.
  std::string bytes = read_text(archive());
  // Writes 1000 as four little-endian bytes, E8 03 00 00, over the old size. The length of the
  // archive doesn't change, so the offsets stored in it still hold.
  const auto set_size = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((1000 >> (8 * i)) & 0xff);
  };
  const std::size_t local = bytes.find("PK\x03\x04");
  const std::size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(local, std::string::npos);
  ASSERT_NE(central, std::string::npos);
  // The uncompressed size sits 22 bytes into a local header and 24 into a central one. Both are
  // changed so that the two headers agree and only the data contradicts them.
  set_size(local + 22);
  set_size(central + 24);
  write_text(archive(), bytes);

  const Status unpacked = unpack();

  ASSERT_FALSE(unpacked.ok());
  EXPECT_EQ(unpacked.message(), "extract failed: " + std::string(kEntryPastDeclaredSize));
  EXPECT_FALSE(fs::exists(target()));
}

TEST_F(UnpackTest, NotAnArchive) {
  write_text(archive(), "this is not a zip file at all");
  auto unpacked = unpack();
  ASSERT_FALSE(unpacked.ok());
  // rfind from position 0 can match only at the start, so this pins the prefix and leaves the
  // detail after it open.
  EXPECT_EQ(unpacked.message().rfind("not a valid game package: ", 0), 0u) << unpacked.message();
}

}  // namespace
}  // namespace zl::install
