// The install pipeline's hashing and unpacking, for bench/install.sh:
//   zl-install-bench hash <file>             prints the file's SHA-256
//   zl-install-bench unpack <zip> <folder> [workers]
//                                            unpacks the archive into the folder
//                                            (with that many threads, else as an install does)
// Exits 0 on success; prints the error text otherwise.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "install_manager/full_install.hpp"
#include "install_manager/package_digest.hpp"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "hash") == 0) {
    auto digest = zl::install::sha256_file(argv[2]);
    if (!digest) {
      std::fprintf(stderr, "%s\n", digest.message().c_str());
      return 1;
    }
    std::printf("%s\n", digest->c_str());
    return 0;
  }
  if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "unpack") == 0) {
    std::optional<std::size_t> workers;
    if (argc == 5) workers = std::strtoul(argv[4], nullptr, 10);
    auto unpacked = zl::install::unpack_full_package(
        "bench", argv[2], argv[3], zl::install::DownloadControl(), nullptr, workers);
    if (!unpacked) {
      std::fprintf(stderr, "%s\n", unpacked.message().c_str());
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "usage: %s hash <file> | unpack <zip> <folder> [workers]\n", argv[0]);
  return 2;
}
