/*
 * Checks registry stores that answer with Win32 codes and hold values as raw bytes. The
 * parameterized tests run the same expectations against the file-backed store and the in-memory
 * style fake, so that tests built on the fake can rely on matching behaviour. The later tests
 * cover what is particular to one of them: where the files live, how odd names and damaged files
 * are handled, and how the fake injects failures. Values are written through set_bytes and mostly
 * read back through read_bytes, which makes the two calls a Windows caller would make.
 */
#include "platform/registry.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_registry.hpp"
#include "platform/known_folders.hpp"
#include "platform/os_error.hpp"
#include "platform/registry.fake.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kKey[] = "Software\\Zolvex\\Larkspin";
constexpr char kName[] = "LibraryPath";

// UTF-16LE bytes of an ASCII text with one NUL terminator, as RegSetValueExW gets them.
std::vector<std::uint8_t> reg_sz(std::string_view text) {
  // Each ASCII character becomes its own byte followed by a zero high byte, so "b" gives 62 00 and
  // then 00 00 for the terminator.
  std::vector<std::uint8_t> bytes;
  for (char c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

long set_bytes(RegistryStore& store, std::string_view key, std::string_view name, RegType type,
               const std::vector<std::uint8_t>& bytes) {
  // The size is counted in bytes, not in UTF-16 units, and includes the terminator when the caller
  // supplied one.
  return store.set_value(key, name, type, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// The Windows decoding: ask for the size, then read into a buffer of that size.
std::vector<std::uint8_t> read_bytes(RegistryStore& store, std::string_view key,
                                     std::string_view name, std::uint32_t flags, long* code) {
  // The first call passes no buffer and only fills in the size; the second takes the same variable
  // as the capacity and overwrites it with the bytes returned.
  std::uint32_t size = 0;
  *code = store.get_value(key, name, flags, nullptr, nullptr, &size);
  if (*code != 0) return {};
  std::vector<std::uint8_t> bytes(size);
  *code = store.get_value(key, name, flags, nullptr, bytes.data(), &size);
  // Keeps just the bytes the second call reported, so a comparison never sees unused buffer space.
  bytes.resize(size);
  return bytes;
}

// Every case runs against the file-backed store (in a temporary HOME) and the fake.
struct StoreFactory {
  const char* name;
  std::function<std::unique_ptr<RegistryStore>()> make;
};

// GoogleTest finds this function by argument-dependent lookup and prints the store's name in place
// of the raw bytes of the parameter.
void PrintTo(const StoreFactory& factory, std::ostream* out) { *out << factory.name; }

class registry_store : public ::testing::TestWithParam<StoreFactory> {
 protected:
  // Declared before the store, so the temporary home is in place when the factory runs and is
  // removed only after the store is destroyed.
  test::TempHome home_;
  std::unique_ptr<RegistryStore> store_ = GetParam().make();
};

TEST_P(registry_store, string_value_round_trips_as_raw_utf16_bytes) {
  ASSERT_EQ(store_->create_key(kKey), 0);
  const std::vector<std::uint8_t> written = reg_sz("D:\\Games");
  ASSERT_EQ(set_bytes(*store_, kKey, kName, RegType::sz, written), 0);

  std::uint32_t size = 0;
  RegType type = RegType::none;
  ASSERT_EQ(store_->get_value(kKey, kName, reg_flags::rt_reg_sz, &type, nullptr, &size), 0);
  // The text has 8 characters once the escaped backslash counts as one; with the terminator that
  // is 9 units of two bytes, or 18.
  EXPECT_EQ(size, 2u * (8 + 1));
  EXPECT_EQ(type, RegType::sz);
  long code = -1;
  EXPECT_EQ(read_bytes(*store_, kKey, kName, reg_flags::rt_reg_sz, &code), written);
  EXPECT_EQ(code, 0);
}

TEST_P(registry_store, answers_win32_codes) {
  // The four bytes all differ, so a swapped or dropped byte would show when the number is read
  // back.
  const std::uint32_t dword = 0x01020304;
  // No create_key call comes first: writing a value is enough to make its key.
  ASSERT_EQ(store_->set_value(kKey, "Count", RegType::dword, &dword, 4), 0);
  ASSERT_EQ(set_bytes(*store_, kKey, kName, RegType::sz, reg_sz("C:\\x")), 0);

  struct Row {
    const char* name;
    const char* key;
    const char* value;
    std::uint32_t flags;
    long code;
  };
  constexpr std::array rows{
      Row{"missing value", kKey, "Other", reg_flags::rt_reg_sz, win32::kFileNotFound},
      Row{"missing key", "Software\\Nobody", kName, reg_flags::rt_reg_sz, win32::kFileNotFound},
      Row{"dword read as string", kKey, "Count", reg_flags::rt_reg_sz, win32::kUnsupportedType},
      Row{"string read as dword", kKey, kName, reg_flags::rt_reg_dword, win32::kUnsupportedType},
      Row{"empty key component", "Software\\\\Zolvex", kName, reg_flags::rt_any,
          win32::kInvalidParameter},
      Row{"any type accepted", kKey, "Count", reg_flags::rt_any, win32::kSuccess},
      Row{"names ignore letter case", "SOFTWARE\\zolvex\\LARKSPIN", "librarypath",
          reg_flags::rt_reg_sz, win32::kSuccess},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::uint32_t size = 0;
    // Only the size is asked for, so a wrong type or a bad key must be reported even without a
    // data buffer.
    EXPECT_EQ(store_->get_value(row.key, row.value, row.flags, nullptr, nullptr, &size), row.code);
  }

  std::uint32_t read = 0;
  // The size goes in as the capacity of the buffer and comes out as the number of bytes stored.
  std::uint32_t size = sizeof read;
  ASSERT_EQ(store_->get_value(kKey, "Count", reg_flags::rt_reg_dword, nullptr, &read, &size), 0);
  EXPECT_EQ(read, dword);
  EXPECT_EQ(size, 4u);
}

TEST_P(registry_store, small_buffer_gets_more_data_and_the_size_needed) {
  ASSERT_EQ(set_bytes(*store_, kKey, kName, RegType::sz, reg_sz("abcdef")), 0);
  // Six characters and a terminator need 2 * 7 = 14 bytes, so a buffer of 4 is too small. The call
  // must then report the full 14, which lets a caller retry with enough room.
  std::vector<std::uint8_t> buffer(4);
  std::uint32_t size = 4;
  EXPECT_EQ(store_->get_value(kKey, kName, reg_flags::rt_reg_sz, nullptr, buffer.data(), &size),
            win32::kMoreData);
  EXPECT_EQ(size, 14u);
}

TEST_P(registry_store, strings_stored_without_terminator_are_read_with_one) {
  std::vector<std::uint8_t> unterminated = reg_sz("ab");
  // Cuts the six bytes down to the four that hold "ab", dropping the terminator; the read below
  // must return all six again.
  unterminated.resize(4);
  ASSERT_EQ(set_bytes(*store_, kKey, kName, RegType::sz, unterminated), 0);
  long code = -1;
  EXPECT_EQ(read_bytes(*store_, kKey, kName, reg_flags::rt_reg_sz, &code), reg_sz("ab"));
  // Binary values are returned as stored.
  ASSERT_EQ(set_bytes(*store_, kKey, "Blob", RegType::binary, {1, 2, 3}), 0);
  EXPECT_EQ(read_bytes(*store_, kKey, "Blob", reg_flags::rt_reg_binary, &code),
            (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_P(registry_store, a_shorter_value_replaces_a_longer_one_whole) {
  // The first value takes 40 bytes and the second 4, so bytes left over from the first would make
  // the final comparison fail.
  ASSERT_EQ(set_bytes(*store_, kKey, kName, RegType::sz, reg_sz("a long first folder")), 0);
  ASSERT_EQ(set_bytes(*store_, kKey, kName, RegType::sz, reg_sz("b")), 0);
  long code = -1;
  EXPECT_EQ(read_bytes(*store_, kKey, kName, reg_flags::rt_reg_sz, &code), reg_sz("b"));
}

// Each factory runs when the fixture is built, so every test starts with a new store. The last
// argument puts the store's name into the test name, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    stores, registry_store,
    ::testing::Values(StoreFactory{"file", [] { return std::make_unique<FileRegistryStore>(); }},
                      StoreFactory{"fake", [] { return std::make_unique<FakeRegistryStore>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<fs::path> files_under(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

TEST(registry_file_store, lives_in_the_config_folder_and_survives_a_new_store) {
  test::TempHome home;
  // With no override installed, registry() writes to disk, and the separate FileRegistryStore
  // objects below find the value under the same root.
  ASSERT_EQ(set_bytes(registry(), kKey, kName, RegType::sz, reg_sz("E:\\Lib")), 0);
  const fs::path root = home.path() / ".config" / "zolvex-larkspin" / "registry";
  EXPECT_EQ(FileRegistryStore().root(), root);
  // One file, no temporary left behind.
  EXPECT_EQ(files_under(root).size(), 1u);

  // This store object has written nothing itself, so what it returns must come from the files.
  FileRegistryStore reopened;
  long code = -1;
  EXPECT_EQ(read_bytes(reopened, kKey, kName, reg_flags::rt_reg_sz, &code), reg_sz("E:\\Lib"));

  // Once set, XDG_CONFIG_HOME takes the place of the .config folder; a new store is built to pick
  // it up.
  home.set_env("XDG_CONFIG_HOME", (home.path() / "elsewhere").string());
  EXPECT_EQ(FileRegistryStore().root(), home.path() / "elsewhere" / "zolvex-larkspin" / "registry");
}

TEST(registry_file_store, names_cannot_leave_the_store_folder) {
  test::TempHome home;
  const fs::path root = home.path() / "store";
  FileRegistryStore store(root);
  // Both kinds of separator and the parent-folder dots appear in the names, and the next write
  // adds an empty value name.
  ASSERT_EQ(set_bytes(store, "..\\..\\outside", "../../../escaped", RegType::binary, {7}), 0);
  ASSERT_EQ(set_bytes(store, "a/b", "", RegType::binary, {8}), 0);
  std::size_t outside = 0;
  for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
    // rfind with position 0 matches only at the start, and the added slash keeps a sibling such as
    // "store2" from passing as part of "store".
    if (entry.is_regular_file() && entry.path().string().rfind(root.string() + "/", 0) != 0) {
      ++outside;
    }
  }
  EXPECT_EQ(outside, 0u);
  // Two values must give two files; fewer would mean that different names had been mapped to the
  // same place.
  EXPECT_EQ(files_under(root).size(), 2u);
  long code = -1;
  EXPECT_EQ(read_bytes(store, "..\\..\\outside", "../../../escaped", reg_flags::rt_any, &code),
            std::vector<std::uint8_t>{7});
  EXPECT_EQ(read_bytes(store, "a/b", "", reg_flags::rt_any, &code), std::vector<std::uint8_t>{8});
}

TEST(registry_file_store, a_damaged_value_file_reads_as_a_corrupt_database) {
  test::TempHome home;
  const fs::path root = home.path() / "store";
  FileRegistryStore store(root);
  ASSERT_EQ(set_bytes(store, kKey, kName, RegType::sz, reg_sz("x")), 0);
  const std::vector<fs::path> files = files_under(root);
  ASSERT_EQ(files.size(), 1u);
  // Replaces the whole stored file with a single byte; the unnamed stream closes it before the
  // read.
  std::ofstream(files[0], std::ios::binary | std::ios::trunc) << "x";
  std::uint32_t size = 0;
  EXPECT_EQ(store.get_value(kKey, kName, reg_flags::rt_reg_sz, nullptr, nullptr, &size),
            win32::kBadDb);
}

TEST(registry_fake_store, injected_codes_answer_the_next_calls) {
  FakeRegistryStore fake;
  ScopedOverride<RegistryStore> use(fake);
  // An injected code is used up by one call of its kind, so the second create_key succeeds.
  fake.fail_next(FakeRegistryStore::Call::create_key, win32::kAccessDenied);
  EXPECT_EQ(registry().create_key(kKey), win32::kAccessDenied);
  EXPECT_EQ(registry().create_key(kKey), 0);

  ASSERT_EQ(set_bytes(registry(), kKey, kName, RegType::sz, reg_sz("old")), 0);
  // A write that fails must leave the earlier value in place, which the read after it confirms.
  fake.fail_next(FakeRegistryStore::Call::write, win32::kAccessDenied);
  EXPECT_EQ(set_bytes(registry(), kKey, kName, RegType::sz, reg_sz("new")), win32::kAccessDenied);
  long code = -1;
  EXPECT_EQ(read_bytes(registry(), kKey, kName, reg_flags::rt_reg_sz, &code), reg_sz("old"));

  fake.fail_next(FakeRegistryStore::Call::read, win32::kAccessDenied);
  std::uint32_t size = 0;
  EXPECT_EQ(registry().get_value(kKey, kName, reg_flags::rt_reg_sz, nullptr, nullptr, &size),
            win32::kAccessDenied);
}

}  // namespace
}  // namespace zl::platform
