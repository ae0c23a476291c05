#pragma once
// Turning a path into text: bytes that are not valid UTF-8 become U+FFFD.

#include <filesystem>
#include <string>
#include <string_view>

namespace zl::core {

std::string lossy_utf8(std::string_view bytes);
std::string path_text(const std::filesystem::path& path);

}  // namespace zl::core
