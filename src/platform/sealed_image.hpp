#pragma once
// A program image no other process can change: an anonymous memory file
// (memfd_create) that is filled once and then sealed against writes,
// shrinking, growing and further sealing. It has no path, so nothing can be
// swapped in under it between its check and its start; a process is started
// from it by descriptor (SpawnOptions::image).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/result.hpp"
#include "platform/unique_fd.hpp"

namespace zl::platform {

class SealedImage {
 public:
  // An empty, still writable image; `name` is what the system shows for it.
  // Errors: the system's text "<message> (os error N)".
  [[nodiscard]] static Result<std::unique_ptr<SealedImage>> create(std::string_view name);

  SealedImage(const SealedImage&) = delete;
  SealedImage& operator=(const SealedImage&) = delete;
  ~SealedImage() = default;

  // Appends all of the bytes (only before seal()).
  [[nodiscard]] Status write_all(std::string_view bytes);
  // Seals the image: from here on its bytes can only be read.
  [[nodiscard]] Status seal();
  // True when every seal (write, shrink, grow, seal) is in place.
  bool sealed() const;
  // Reads `visit(chunk)` over the image's bytes from the start.
  [[nodiscard]] Status read(const std::function<void(std::string_view)>& visit) const;
  // All of its bytes.
  [[nodiscard]] Result<std::string> read_all() const;

  int fd() const { return fd_.get(); }

 private:
  explicit SealedImage(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

}  // namespace zl::platform
