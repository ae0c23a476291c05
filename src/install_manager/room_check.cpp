/*
 * Compares the bytes needed with the free space of the folder's volume; an exact fit passes, and
 * so does a volume whose space cannot be read.
 */
#include "install_manager/room_check.hpp"

#include "install_manager/byte_size_text.hpp"
#include "platform/mounted_volumes.hpp"

namespace zl::install {

std::optional<Status> room_refusal(std::uint64_t bytes, const std::filesystem::path& folder) {
  auto space = platform::volume_table().space(folder.string());
  if (!space || bytes <= space->available) return std::nullopt;
  return fail("not enough room: the game needs " + byte_size_text(bytes) + ", " +
              byte_size_text(space->available) + " is free");
}

}  // namespace zl::install
