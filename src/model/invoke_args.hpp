#pragma once
// The arguments of one command call as the page sent them, and the lookup
// and envelope that every argument decoder shares:
//   "invalid args `{key}` for command `{command}`: {reason}"
// with the two lookup reasons
//   "command {c} expected a value for key {k} but the IPC call used a bytes payload"
//   "command {c} missing required key {k}".

#include <optional>
#include <string>
#include <string_view>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl {

struct InvokeArgs {
  bool raw_bytes = false;  // the call carried a bytes payload instead of JSON
  json::Value value;       // the JSON arguments, normally an object
};

// "invalid args `{key}` for command `{command}`: {reason}"
std::string invalid_args_text(std::string_view key, std::string_view command,
                              std::string_view reason);

// The value of a required argument; fails with the envelope around the
// bytes-payload or missing-key reason. A null value is returned as it is.
Result<const json::Value*> required_arg(std::string_view command, std::string_view key,
                                        const InvokeArgs& args);

// The value of an optional argument: nullptr when absent or null; fails only
// for a bytes payload.
Result<const json::Value*> optional_arg(std::string_view command, std::string_view key,
                                        const InvokeArgs& args);

// Decodes a required argument with `read` (Value → Result<T>), wrapping a
// failure in the envelope.
template <class T, class Read>
Result<T> decode_required_arg(std::string_view command, std::string_view key,
                              const InvokeArgs& args, Read read) {
  auto found = required_arg(command, key, args);
  if (!found) return found.error();
  Result<T> decoded = read(**found);
  if (!decoded) return fail(invalid_args_text(key, command, decoded.message()));
  return decoded;
}

// Decodes an optional argument: nothing when absent or null.
template <class T, class Read>
Result<std::optional<T>> decode_optional_arg(std::string_view command, std::string_view key,
                                             const InvokeArgs& args, Read read) {
  auto found = optional_arg(command, key, args);
  if (!found) return found.error();
  if (*found == nullptr) return std::optional<T>();
  Result<T> decoded = read(**found);
  if (!decoded) return fail(invalid_args_text(key, command, decoded.message()));
  return Result<std::optional<T>>(std::in_place, std::in_place, std::move(decoded).value());
}

}  // namespace zl
