#pragma once
// The "msg" texts of a JSON-lines log file, in order (raw, not unescaped).

#include <filesystem>
#include <string>
#include <vector>

namespace zl::test {

std::vector<std::string> log_messages(const std::filesystem::path& log_file);

}  // namespace zl::test
