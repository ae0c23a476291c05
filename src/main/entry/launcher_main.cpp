// Entry point of the launcher executable.
#include <string>
#include <vector>

#include "main/startup_launcher.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return zl::startup::launcher_main(args);
}
