#pragma once
// Whether a number of bytes fits on the volume of a folder, asked before
// anything is written: the archive's declared sizes before unpacking (each
// entry is held to its declared size while it is written), the package's
// missing bytes before downloading.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "model/result.hpp"

namespace zl::install {

// "not enough room: the game needs {bytes}, {free} is free" when the
// folder's volume has less free; nothing when it fits or its space is unknown.
std::optional<Status> room_refusal(std::uint64_t bytes, const std::filesystem::path& folder);

}  // namespace zl::install
