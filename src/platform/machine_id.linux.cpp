#include "platform/machine_id.hpp"

#include <fstream>
#include <iterator>

namespace zl::platform {

std::optional<std::string> read_machine_id(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace zl::platform
