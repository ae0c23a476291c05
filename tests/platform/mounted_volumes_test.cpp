/*
 * Checks how mounted file systems are found and described: parsing mountinfo text, sorting file
 * system types into volume kinds, and decoding label names. These three run on fixed strings, so
 * their results do not depend on the machine. The last test asks the real volume table and
 * therefore checks only relations that hold on any machine with a root file system.
 */
#include "platform/mounted_volumes.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace zl::platform {
namespace {

TEST(mounted_volumes, parses_mountinfo_lines_with_optional_fields_and_escapes) {
  constexpr std::string_view text =
      "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n"
      "30 27 8:17 / /media/u/My\\040Stick rw,nosuid shared:5 master:1 - vfat /dev/sdb1 rw\n"
      "31 27 0:5 / /proc rw - proc proc rw\n"
      "garbage line\n"
      "32 27 8:2 /@home /home rw - btrfs /dev/sda2 rw";
  const auto entries = parse_mountinfo(text);
  // Five lines give four entries: the garbage line is dropped without ending the parse, so the
  // btrfs line, which has no final newline, is entry 3. The type is read after the lone dash, as
  // zero or more optional fields may come before it.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].mount_point, "/");
  EXPECT_EQ(entries[0].fs_type, "ext4");
  EXPECT_EQ(entries[0].source, "/dev/vda");
  EXPECT_EQ(entries[1].mount_point, "/media/u/My Stick");
  EXPECT_EQ(entries[1].fs_type, "vfat");
  EXPECT_EQ(entries[1].source, "/dev/sdb1");
  EXPECT_EQ(entries[2].fs_type, "proc");
  EXPECT_EQ(entries[3].root, "/@home");
  EXPECT_EQ(entries[3].mount_point, "/home");
}

TEST(mounted_volumes, classifies_file_system_types_like_drive_types) {
  struct Row {
    std::string_view fs_type;
    VolumeKind kind;
  };
  constexpr std::array rows{
      Row{"ext4", VolumeKind::fixed},        Row{"btrfs", VolumeKind::fixed},
      Row{"vfat", VolumeKind::fixed},        Row{"fuseblk", VolumeKind::fixed},
      Row{"nfs4", VolumeKind::remote},       Row{"cifs", VolumeKind::remote},
      Row{"fuse.sshfs", VolumeKind::remote}, Row{"iso9660", VolumeKind::optical},
      Row{"udf", VolumeKind::optical},       Row{"tmpfs", VolumeKind::memory},
      Row{"proc", VolumeKind::pseudo},       Row{"overlay", VolumeKind::pseudo},
      Row{"squashfs", VolumeKind::pseudo},   Row{"cgroup2", VolumeKind::pseudo},
      Row{"EXT4", VolumeKind::pseudo},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fs_type);
    // Matching is case-sensitive, and EXT4 falls to pseudo.
    EXPECT_EQ(volume_kind_of_fs_type(row.fs_type), row.kind);
  }
}

TEST(mounted_volumes, decodes_label_link_names) {
  EXPECT_EQ(decode_label_name("My\\x20Disk"), "My Disk");
  EXPECT_EQ(decode_label_name("a\\x2fb"), "a/b");
  // An escape without two hex digits stays as it is.
  EXPECT_EQ(decode_label_name("plain\\xZZ"), "plain\\xZZ");
}

TEST(mounted_volumes, this_machine_has_its_root_file_system_measured) {
  auto& table = volume_table();
  const auto volumes = table.mounted_volumes();
  ASSERT_FALSE(volumes.empty());
  for (std::size_t i = 1; i < volumes.size(); ++i) {
    // Strictly less means the list is sorted and has no mount point twice.
    EXPECT_LT(volumes[i - 1].mount_point, volumes[i].mount_point);
  }
  const auto space = table.space("/");
  ASSERT_TRUE(space.ok()) << space.message();
  EXPECT_GT(space->total, 0u);
  EXPECT_LE(space->available, space->total);
  const auto missing = table.space("/no/such/folder/anywhere");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace zl::platform
