#pragma once
// Result<T>: a value or one error sentence (plus the OS code when there is one).
// Errors are values inside the core; no exception crosses a module boundary.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace zl {

// Why a step stopped without a fault of its own: the user paused or cancelled
// it. Callers branch on this, never on the sentence.
enum class Halt { none, paused, cancelled };

struct Error {
  std::string message;  // the sentence shown to the user, exactly as composed
  int os_code = 0;      // the system or Win32-style code, 0 when there is none
  Halt halt = Halt::none;
};

// Builds an Error; `fail("That game is not installed.")`.
inline Error fail(std::string message, int os_code = 0) {
  return Error{std::move(message), os_code};
}

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  // Builds the value in place from `args`, with no temporary of T to move.
  template <class... Args>
  explicit Result(std::in_place_t, Args&&... args)
      : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const Error& error() const { return std::get<1>(state_); }
  const std::string& message() const { return error().message; }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return *error_; }
  const std::string& message() const { return error_->message; }

 private:
  std::optional<Error> error_;
};

using Status = Result<void>;

}  // namespace zl
