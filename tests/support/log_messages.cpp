/*
 * Pulls the message text out of each log line by position.
 */
#include "support/log_messages.hpp"

#include <fstream>

namespace zl::test {

std::vector<std::string> log_messages(const std::filesystem::path& log_file) {
  std::ifstream in(log_file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    auto at = line.find("\"msg\":\"");
    // Expects msg last: {"msg":"hi"} has 12 characters and the key at 1, so 2 characters from 8
    // are kept.
    out.push_back(line.substr(at + 7, line.size() - at - 9));
  }
  return out;
}

}  // namespace zl::test
