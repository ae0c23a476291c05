#pragma once
// The mounted file systems, standing in for the Windows drive letters
// (GetLogicalDrives, GetDriveTypeW, GetVolumeInformationW) and their sizes
// (GetDiskFreeSpaceExW), read from the mount table and statvfs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::platform {

// What kind of storage a mount is, in the sense of GetDriveTypeW.
enum class VolumeKind {
  fixed,      // a local block-device file system on a fixed disk
  removable,  // the same on a disk that reports itself removable (USB stick, card)
  remote,     // a network file system (nfs, cifs, sshfs, ...)
  optical,    // iso9660 / udf
  memory,     // tmpfs, ramfs
  pseudo,     // proc, sysfs, cgroup, overlay, squashfs and everything unknown
};

struct MountedVolume {
  std::string mount_point;  // the folder the file system is mounted on
  VolumeKind kind = VolumeKind::pseudo;
  std::string label;  // the file-system label, empty when none is known
};

struct VolumeSpace {
  std::uint64_t available = 0;  // bytes the current user may still write (f_bavail)
  std::uint64_t total = 0;      // size of the file system (f_blocks)
};

class VolumeTable {
 public:
  virtual ~VolumeTable() = default;
  // Every mount whose mount point is a folder, one per mount point (the one
  // mounted last), in ascending byte order of the mount point text.
  virtual std::vector<MountedVolume> mounted_volumes() = 0;
  // Sizes of the file system that holds the folder; the system error text
  // when statvfs fails.
  virtual Result<VolumeSpace> space(const std::string& mount_point) = 0;
};

// The process-wide table: the Linux one unless a test installed a double
// with ScopedOverride<VolumeTable>. Safe from any thread.
VolumeTable& volume_table();

// One line of /proc/self/mountinfo, its fields unescaped.
struct MountInfoEntry {
  std::string root;  // the folder of the file system that is mounted
  std::string mount_point;
  std::string fs_type;
  std::string source;  // e.g. /dev/sda1
};

// Parses the text of /proc/self/mountinfo; malformed lines are skipped.
std::vector<MountInfoEntry> parse_mountinfo(std::string_view text);

// The kind of a file-system type name such as "ext4" or "nfs4" (not yet
// telling fixed from removable, which is the disk's property).
VolumeKind volume_kind_of_fs_type(std::string_view fs_type);

// Decodes the "\xHH" escapes of the names in /dev/disk/by-label.
std::string decode_label_name(std::string_view name);

}  // namespace zl::platform
