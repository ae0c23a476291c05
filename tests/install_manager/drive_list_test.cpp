/*
 * Checks which mounted volumes list_drives() reports, how it labels them and which base folder it
 * offers on each. The fixture swaps in a fake volume table whose mount points are ordinary folders
 * in a temporary home, so the table decides what is listed while folders are created and tested on
 * the real file system. Volumes, blocked roots and USERPROFILE therefore have to be set up before
 * list_drives() is called. The last test works without the fake table and looks at the machine's
 * own root.
 */
#include "install_manager/drive_list.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/mounted_volumes.fake.hpp"
#include "platform/seam.hpp"
#include "support/temp_home.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::MountedVolume;
using platform::VolumeKind;

class DriveListTest : public ::testing::Test {
 protected:
  // Without a profile there is no fallback base, so a drive whose own folder is blocked stays
  // unusable unless a test sets the variable itself.
  DriveListTest() { home_.unset_env("USERPROFILE"); }

  // A folder standing in for a mount point.
  std::string mount(const std::string& name, VolumeKind kind, std::string label = "",
                    std::uint64_t total = 1000) {
    const fs::path folder = home_.path() / name;
    fs::create_directories(folder);
    table_.volumes.push_back(MountedVolume{folder.string(), kind, std::move(label)});
    // Half of the total is free: the default of 1000 gives 500. A total of 0 stores no entry at
    // all, which stands for a failing size query and not for a volume of size zero.
    if (total > 0) table_.spaces[folder.string()] = {total / 2, total};
    return folder.string();
  }

  // Makes the root's "Zolvex Games" unusable by putting a file in its place.
  static void block_root_folder(const std::string& mount_point) {
    // A directory cannot be created where a regular file has the same name, and this holds even
    // for a user whom permission bits do not stop.
    std::ofstream(fs::path(mount_point) / "Zolvex Games") << "x";
  }

  test::TempHome home_;
  platform::FakeVolumeTable table_;
  // Declared after table_, so it is built on a finished table and destroyed before it.
  platform::ScopedOverride<platform::VolumeTable> override_{table_};
};

TEST_F(DriveListTest, keeps_fixed_and_removable_volumes_with_a_size) {
  const auto disk = mount("a-disk", VolumeKind::fixed, "Data");
  mount("b-cdrom", VolumeKind::optical);
  mount("c-network", VolumeKind::remote);
  mount("d-ram", VolumeKind::memory);
  mount("e-proc", VolumeKind::pseudo);
  mount("f-empty-reader", VolumeKind::removable, "", 0);  // size query fails
  const auto stick = mount("g-stick", VolumeKind::removable, "");
  mount("h-zero", VolumeKind::fixed);
  // Replaces the 500 and 1000 that mount() stored: here the size query succeeds but answers zero.
  table_.spaces[home_.path() / "h-zero"] = {0, 0};  // total 0

  const auto drives = list_drives();
  // Of eight volumes only the two with a wanted kind and a size remain, in table order. The
  // assertion stops the test before the indexes below could run past the end.
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].path, disk);
  EXPECT_EQ(drives[0].label, "Data");
  EXPECT_EQ(drives[0].free, 500u);
  EXPECT_EQ(drives[0].total, 1000u);
  EXPECT_FALSE(drives[0].removable);
  EXPECT_EQ(drives[0].base, disk + "/Zolvex Games");
  EXPECT_TRUE(drives[0].usable);
  EXPECT_TRUE(fs::is_directory(drives[0].base));
  // The file used to try out writing must be gone again once the listing is done.
  EXPECT_FALSE(fs::exists(drives[0].base + "/.zolvex-write-test"));
  EXPECT_EQ(drives[1].path, stick);
  EXPECT_TRUE(drives[1].removable);
  EXPECT_EQ(drives[1].label, "Removable Disk");
}

TEST_F(DriveListTest, blank_labels_get_the_default_and_others_stay_as_read) {
  mount("a", VolumeKind::fixed, " \t");
  mount("b", VolumeKind::removable, "\xE3\x80\x80");  // ideographic space only
  mount("c", VolumeKind::fixed, " My Disk ");
  const auto drives = list_drives();
  ASSERT_EQ(drives.size(), 3u);
  EXPECT_EQ(drives[0].label, "Local Disk");
  EXPECT_EQ(drives[1].label, "Removable Disk");
  EXPECT_EQ(drives[2].label, " My Disk ");
}

TEST_F(DriveListTest, falls_back_to_the_profile_on_the_drive_that_holds_it) {
  const auto system = mount("sys", VolumeKind::fixed);
  // The profile "sys/home/u" lies below both "sys" and "sys/home"; the deepest mount point holds
  // it, so only that drive may fall back to it.
  const auto home = mount("sys/home", VolumeKind::fixed);
  const auto other = mount("sys/homework", VolumeKind::fixed);
  // All three roots are blocked, so a usable drive can only owe its base to the profile.
  for (const auto& m : {system, home, other}) block_root_folder(m);
  const fs::path profile = fs::path(home) / "u";
  fs::create_directories(profile);
  home_.set_env("USERPROFILE", profile.string());

  const auto drives = list_drives();
  ASSERT_EQ(drives.size(), 3u);
  EXPECT_EQ(drives[0].path, system);  // the profile is not on this one
  EXPECT_FALSE(drives[0].usable);
  EXPECT_EQ(drives[0].base, "");
  EXPECT_EQ(drives[1].path, home);
  EXPECT_TRUE(drives[1].usable);
  EXPECT_EQ(drives[1].base, (profile / "Zolvex Games").string());
  EXPECT_EQ(drives[2].path, other);  // "/home" is not a prefix of "/homework"
  EXPECT_FALSE(drives[2].usable);
}

TEST_F(DriveListTest, an_unwritable_drive_is_listed_without_a_base) {
  const auto stick = mount("stick", VolumeKind::removable, "RO");
  block_root_folder(stick);
  const auto drives = list_drives();
  ASSERT_EQ(drives.size(), 1u);
  EXPECT_EQ(drives[0].base, "");
  EXPECT_FALSE(drives[0].usable);
}

TEST(drive_list, lists_the_root_file_system_of_this_machine) {
  test::TempHome home;
  // Noted before list_drives() runs, because the call may create this folder at the real root; a
  // folder that was there earlier must survive the cleanup.
  const bool had_folder = fs::exists("/Zolvex Games");
  const auto drives = list_drives();
  const auto root =
      std::find_if(drives.begin(), drives.end(), [](const DriveInfo& d) { return d.path == "/"; });
  if (root == drives.end()) GTEST_SKIP() << "the root file system is not a local disk here";
  EXPECT_GT(root->total, 0u);
  EXPECT_LE(root->free, root->total);
  EXPECT_FALSE(root->label.empty());
  // Whether the root can be written depends on the account running the test, so usable itself is
  // not asserted.
  if (root->usable) {
    EXPECT_TRUE(fs::is_directory(root->base));
  }
  std::error_code ec;
  if (!had_folder) fs::remove("/Zolvex Games", ec);  // only removes it when empty
}

}  // namespace
}  // namespace zl::install
