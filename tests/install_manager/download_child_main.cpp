// A separate process for the resume tests: downloads <url> to <destination>
// with the announced <size> under the download id <id>, prints the outcome
// and exits 0 on success, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "install_manager/downloader.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <url> <destination> <size> <id>\n", argv[0]);
    return 2;
  }
  const zl::install::DownloadPlan plan{argv[4], argv[1], std::strtoull(argv[3], nullptr, 10), false,
                                       argv[2]};
  const auto control = zl::install::DownloadControl::following_marks(plan.id);
  const zl::Status result = zl::install::outcome_status(zl::install::run_download(plan, control));
  std::printf("%s\n", result ? "ok" : result.message().c_str());
  return result ? 0 : 1;
}
