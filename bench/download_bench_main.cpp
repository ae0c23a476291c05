// Downloads one url with the launcher's downloader, for bench/download.sh:
//   zl-download-bench <url> <destination> <size>
// Exits 0 on success; prints the error text otherwise.
#include <cstdio>
#include <cstdlib>

#include "install_manager/downloader.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <url> <destination> <size>\n", argv[0]);
    return 2;
  }
  const zl::install::DownloadPlan plan{"bench", argv[1], std::strtoull(argv[3], nullptr, 10), false,
                                       argv[2]};
  const auto control = zl::install::DownloadControl::following_marks(plan.id);
  const zl::Status result = zl::install::outcome_status(zl::install::run_download(plan, control));
  if (!result) {
    std::fprintf(stderr, "%s\n", result.message().c_str());
    return 1;
  }
  return 0;
}
