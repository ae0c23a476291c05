// A separate process for the resume tests: downloads <url> to <destination>
// with the announced <size> under the download id <id>, prints the outcome
// and exits 0 on success, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "install_manager/download_package.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <url> <destination> <size> <id>\n", argv[0]);
    return 2;
  }
  const zl::Status result = zl::install::download_package(
      argv[4], argv[1], argv[2], std::strtoull(argv[3], nullptr, 10), nullptr);
  std::printf("%s\n", result ? "ok" : result.message().c_str());
  return result ? 0 : 1;
}
