/*
 * Builds the drive list from the platform's volume table. A fixed or removable volume with a
 * readable, non-zero size becomes one entry, and its base folder is tried at the volume's root
 * first, then in the profile if the profile lies on that volume. Whether a base works is found by
 * creating the folder and writing in it, so listing drives changes the disk. A drive without a
 * writable base is still listed, with an empty base and usable false.
 */
#include "install_manager/drive_list.hpp"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/path_text.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/write_probe.hpp"
#include "platform/environment.hpp"
#include "platform/file_ops.hpp"
#include "platform/mounted_volumes.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::MountedVolume;
using platform::VolumeKind;

constexpr std::string_view kBaseFolderName = "Zolvex Games";

// The user's profile folder: USERPROFILE when set, else HOME.
std::optional<std::string> profile_folder() {
  for (const char* name : {"USERPROFILE", "HOME"}) {
    const auto value = platform::environment_variable(name);
    if (value && !value->empty()) {
      const std::string& text = *value;
      // This return ends the search: an invalid USERPROFILE does not fall through to HOME, while
      // an unset or empty one does.
      if (core::lossy_utf8(text) != text) return std::nullopt;  // not valid Unicode
      return text;
    }
  }
  return std::nullopt;
}

// True when `folder` lies on or under `mount_point`, compared by components.
bool is_under(std::string_view folder, std::string_view mount_point) {
  // The root needs its own case, because the test below would look for a slash at index 1, and
  // "/home/ann" has 'h' there.
  if (mount_point == "/") return folder.starts_with('/');
  if (!folder.starts_with(mount_point)) return false;
  // The next character must be a separator, so "/mnt/data2" is not taken to lie under "/mnt/data".
  // The index is in range because the folder is longer than the mount point here.
  return folder.size() == mount_point.size() || folder[mount_point.size()] == '/';
}

// The mount point holding the profile: the longest one it lies under.
std::optional<std::string> mount_point_of(std::string_view folder,
                                          const std::vector<MountedVolume>& volumes) {
  std::optional<std::string> best;
  for (const auto& volume : volumes) {
    // With "/" and "/home" both mounted, "/home/ann" lies under each and "/home" wins as the
    // longer.
    if (is_under(folder, volume.mount_point) &&
        (!best || volume.mount_point.size() > best->size())) {
      best = volume.mount_point;
    }
  }
  return best;
}

}  // namespace

bool is_writable_dir(const fs::path& folder) {
  if (!platform::file_ops().make_folders(folder)) return false;
  return probe_write(folder).ok();
}

std::vector<DriveInfo> list_drives() {
  auto& table = platform::volume_table();
  const auto volumes = table.mounted_volumes();
  const auto profile = profile_folder();
  const auto profile_mount = profile ? mount_point_of(*profile, volumes) : std::nullopt;

  std::vector<DriveInfo> drives;
  for (const auto& volume : volumes) {
    if (volume.kind != VolumeKind::fixed && volume.kind != VolumeKind::removable) continue;
    const auto space = table.space(volume.mount_point);
    if (!space.ok() || space->total == 0) continue;

    DriveInfo drive;
    drive.path = volume.mount_point;
    drive.removable = volume.kind == VolumeKind::removable;
    drive.free = space->available;
    drive.total = space->total;
    drive.label = volume.label;
    // A label of nothing but white space counts as missing; any other label is kept untrimmed.
    if (core::trim_unicode_space(drive.label).empty()) {
      drive.label = drive.removable ? "Removable Disk" : "Local Disk";
    }

    const fs::path at_root = fs::path(volume.mount_point) / kBaseFolderName;
    if (is_writable_dir(at_root)) {
      drive.base = core::path_text(at_root);
    } else if (profile && profile_mount == volume.mount_point) {
      // Only the volume holding the profile gets this second try, so the proposed folder lies on
      // the drive whose free space the entry shows.
      const fs::path in_profile = fs::path(*profile) / kBaseFolderName;
      if (is_writable_dir(in_profile)) drive.base = core::path_text(in_profile);
    }
    drive.usable = !drive.base.empty();
    drives.push_back(std::move(drive));
  }
  return drives;
}

}  // namespace zl::install
