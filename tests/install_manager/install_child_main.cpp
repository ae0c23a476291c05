// A separate process for the kill soak: installs the game "g1" from <url>
// (published <sha256>, announced <size>) with install_game, as the page
// would, and exits 0 on success, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "install_manager/install_game.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <url> <sha256> <size>\n", argv[0]);
    return 2;
  }
  zl::GameManifest game;
  game.id = "g1";
  game.name = "Game g1";
  game.version = "2.0.0";
  game.executable = "game.sh";
  game.download = zl::GameDownload{argv[1], std::strtoull(argv[3], nullptr, 10), argv[2]};
  const auto installed = zl::install::install_game(game);
  std::printf("%s\n", installed ? "ok" : installed.message().c_str());
  return installed ? 0 : 1;
}
