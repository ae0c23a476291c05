#pragma once
// One running launcher per user: the first start holds a lock file and
// listens on a Unix socket beside it; a later start sends its working folder
// and arguments there and ends. Only peers of the same user are heard.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/result.hpp"

namespace zl::shell {

using SecondInstanceHandler =
    std::function<void(const std::vector<std::string>& args, const std::string& cwd)>;

class SingleInstance {
 public:
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Becomes the running instance at `socket_path` (answers it), or, when one
  // runs already, hands `args` and the working folder over to it and
  // answers null. `on_second` runs on the UI thread for each later start.
  static Result<std::unique_ptr<SingleInstance>> acquire(const std::filesystem::path& socket_path,
                                                         const std::vector<std::string>& args,
                                                         SecondInstanceHandler on_second);

  // Stops listening and frees the lock, so a new process can take over.
  void release();

 private:
  SingleInstance() = default;
  struct State;
  std::unique_ptr<State> state_;
};

// The socket of this user: $XDG_RUNTIME_DIR/com.zolvex.larkspin/instance.sock,
// else a private folder of this user under the temporary folder.
std::filesystem::path default_instance_socket();

}  // namespace zl::shell
