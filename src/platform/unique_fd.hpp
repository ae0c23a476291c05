#pragma once
// UniqueFd: the one owner of an open file descriptor. Move-only; -1 is "no
// file". The destructor closes quietly; close() is for callers that need to
// know whether the close (which may report a delayed write error) worked.

#include <utility>

#include "model/result.hpp"

namespace zl::platform {

class UniqueFd {
 public:
  UniqueFd() noexcept = default;
  explicit UniqueFd(int fd) noexcept : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const noexcept { return fd_; }
  explicit operator bool() const noexcept { return fd_ >= 0; }
  // Gives up ownership without closing.
  int release() noexcept { return std::exchange(fd_, -1); }
  // Closes the descriptor (if any), ignoring the result.
  void reset() noexcept;
  // Closes the descriptor and answers the close's result; empty afterwards.
  [[nodiscard]] Status close() noexcept;

 private:
  int fd_ = -1;
};

}  // namespace zl::platform
