/*
 * Lists the mounted volumes from /proc/self/mountinfo and answers space queries through statvfs.
 * Each parsed entry gets a first kind from its file system type; sysfs can then turn a fixed
 * volume into a removable one, and the links in /dev/disk/by-label supply its label. Device paths
 * are made canonical on both sides, so that a link and its target match in the label map. A lookup
 * that fails during listing costs a detail or an entry, while a failed space query returns an
 * error.
 */
#include "platform/mounted_volumes.hpp"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"
#include "platform/seam.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

// The octal escapes (\040 for a blank, \011, \012, \134) of mountinfo fields.
std::string decode_octal_escapes(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The bound keeps all three digits inside the field; a backslash nearer the end is copied as
    // it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.size() == 3 &&
          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
        out.push_back(
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

std::vector<std::string_view> split_blanks(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    std::size_t end = pos;
    while (end < line.size() && line[end] != ' ') ++end;
    // Blanks at the end of the line leave end equal to pos, so they add no empty field.
    if (end > pos) fields.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return fields;
}

std::string read_small_file(const fs::path& path) {
  return read_regular_file(path).value_or(std::string());
}

// The disk of a block device: the device itself, or its parent for a partition.
fs::path disk_of(const fs::path& device) {
  std::error_code ec;
  const fs::path block = fs::canonical(fs::path("/sys/class/block") / device.filename(), ec);
  if (ec) return {};
  // For sdb1 the canonical path ends in sdb/sdb1. The kernel puts a "partition" file only in a
  // partition's folder, so the parent is the disk, sdb.
  if (fs::exists(block / "partition", ec)) return block.parent_path();
  return block;
}

bool is_removable_device(const std::string& source) {
  if (source.rfind("/dev/", 0) != 0) return false;
  std::error_code ec;
  const fs::path device = fs::canonical(source, ec);
  if (ec) return false;
  const fs::path disk = disk_of(device);
  if (disk.empty()) return false;
  // The flag is read from the disk's folder, and the prefix test ignores the newline after the
  // digit. An unreadable file counts as not removable.
  return read_small_file(disk / "removable").starts_with("1");
}

// Labels by device, from the links in /dev/disk/by-label.
std::map<std::string, std::string> labels_by_device() {
  std::map<std::string, std::string> labels;
  std::error_code ec;
  // If the folder does not exist, ec is set, the loop is skipped and the map stays empty.
  for (fs::directory_iterator it("/dev/disk/by-label", ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code target_ec;
    const fs::path device = fs::canonical(it->path(), target_ec);
    // When two links lead to one device, the link visited last gives the label.
    if (!target_ec) labels[device.string()] = decode_label_name(it->path().filename().string());
  }
  return labels;
}

bool is_folder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

class LinuxVolumeTable : public VolumeTable {
 public:
  std::vector<MountedVolume> mounted_volumes() override {
    const auto entries = parse_mountinfo(read_small_file("/proc/self/mountinfo"));
    const auto labels = labels_by_device();
    std::map<std::string, MountedVolume> by_mount_point;  // later mounts shadow earlier ones
    for (const auto& entry : entries) {
      // Leaves out mounts laid over a single file and mount points that stat cannot reach.
      if (!is_folder(entry.mount_point)) continue;
      MountedVolume volume{entry.mount_point, volume_kind_of_fs_type(entry.fs_type), {}};
      // A vfat stick starts as fixed because of its type and becomes removable here; the other
      // kinds are left alone.
      if (volume.kind == VolumeKind::fixed && is_removable_device(entry.source)) {
        volume.kind = VolumeKind::removable;
      }
      std::error_code ec;
      const fs::path device =
          entry.source.rfind("/dev/", 0) == 0 ? fs::canonical(entry.source, ec) : fs::path();
      // A source that is no /dev path, or cannot be resolved, keeps its volume in the list with an
      // empty label.
      if (!ec && !device.empty()) {
        const auto label = labels.find(device.string());
        if (label != labels.end()) volume.label = label->second;
      }
      by_mount_point[entry.mount_point] = std::move(volume);
    }
    std::vector<MountedVolume> volumes;
    // The map's order makes the result sorted by mount point, not by time of mounting.
    for (auto& [mount_point, volume] : by_mount_point) volumes.push_back(std::move(volume));
    return volumes;
  }

  Result<VolumeSpace> space(const std::string& mount_point) override {
    struct statvfs info {};
    if (retry_on_eintr([&] { return ::statvfs(mount_point.c_str(), &info); }) != 0) {
      return os_failure(errno);
    }
    // Block counts are in units of f_frsize: 1000 available blocks of 4096 bytes are 4096000
    // bytes. f_bavail leaves out the blocks reserved for root.
    const std::uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    return VolumeSpace{static_cast<std::uint64_t>(info.f_bavail) * unit,
                       static_cast<std::uint64_t>(info.f_blocks) * unit};
  }
};

}  // namespace

VolumeTable& volume_table() {
  static LinuxVolumeTable linux_table;
  return detail::Seam<VolumeTable>::current(linux_table);
}

std::vector<MountInfoEntry> parse_mountinfo(std::string_view text) {
  std::vector<MountInfoEntry> entries;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Fields are split before they are decoded, so an escaped blank in a mount point cannot break
    // it in two.
    const auto fields = split_blanks(text.substr(pos, end - pos));
    pos = end + 1;
    // id parent major:minor root mount-point options [optional...] - type source super-options
    const auto dash = std::find(fields.begin(), fields.end(), std::string_view("-"));
    // Six fixed fields put the dash at index 6 or later. Type and source must follow it; the super
    // options may be absent. Other lines are skipped.
    if (fields.size() < 6 || dash == fields.end() || dash - fields.begin() < 6 ||
        fields.end() - dash < 3) {
      continue;
    }
    entries.push_back(
        MountInfoEntry{decode_octal_escapes(fields[3]), decode_octal_escapes(fields[4]),
                       decode_octal_escapes(*(dash + 1)), decode_octal_escapes(*(dash + 2))});
  }
  return entries;
}

// Names must match exactly, and an unlisted type such as proc counts as pseudo. The fixed kind is
// provisional, since the type says nothing about the device.
VolumeKind volume_kind_of_fs_type(std::string_view fs_type) {
  static constexpr std::array<std::string_view, 15> kLocal{
      "ext2",  "ext3", "ext4",  "xfs",     "btrfs", "f2fs",    "vfat",    "msdos",
      "exfat", "ntfs", "ntfs3", "fuseblk", "jfs",   "hfsplus", "reiserfs"};
  static constexpr std::array<std::string_view, 12> kRemote{
      "nfs",   "nfs4", "cifs", "smb3",      "smbfs",          "fuse.sshfs",
      "sshfs", "9p",   "ceph", "glusterfs", "fuse.glusterfs", "afs"};
  static constexpr std::array<std::string_view, 2> kOptical{"iso9660", "udf"};
  static constexpr std::array<std::string_view, 2> kMemory{"tmpfs", "ramfs"};
  const auto in = [fs_type](const auto& names) {
    return std::find(names.begin(), names.end(), fs_type) != names.end();
  };
  if (in(kLocal)) return VolumeKind::fixed;
  if (in(kRemote)) return VolumeKind::remote;
  if (in(kOptical)) return VolumeKind::optical;
  if (in(kMemory)) return VolumeKind::memory;
  return VolumeKind::pseudo;
}

std::string decode_label_name(std::string_view name) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // For \x20 this gives 2 * 16 + 0 = 32, a blank. An incomplete or non-hex sequence is copied
    // unchanged.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' && hex(name[i + 2]) >= 0 &&
        hex(name[i + 3]) >= 0) {
      out.push_back(static_cast<char>(hex(name[i + 2]) * 16 + hex(name[i + 3])));
      i += 3;
      continue;
    }
    out.push_back(name[i]);
  }
  return out;
}

}  // namespace zl::platform
