#pragma once
// The machine's stable identifier (the stand-in for the MachineGuid value).

#include <filesystem>
#include <optional>
#include <string>

namespace zl::platform {

inline constexpr const char* kMachineIdFile = "/etc/machine-id";

// The whole text of the identifier file, or none when it cannot be read.
std::optional<std::string> read_machine_id(const std::filesystem::path& file = kMachineIdFile);

}  // namespace zl::platform
