/*
 * Looks up one argument of a command call and words the failure when it can't be had. Both lookups
 * test for a bytes payload before they touch args.value, and both pass on the pointer that find
 * gave, without a copy.
 */
#include "model/invoke_args.hpp"

namespace zl {

// The key comes before the command here but after it in the lookups; both are string views, so
// swapped arguments would still compile.
std::string invalid_args_text(std::string_view key, std::string_view command,
                              std::string_view reason) {
  std::string out = "invalid args `";
  out += key;
  out += "` for command `";
  out += command;
  out += "`: ";
  out += reason;
  return out;
}

namespace {

Error bytes_payload(std::string_view command, std::string_view key) {
  std::string reason = "command " + std::string(command) + " expected a value for key " +
                       std::string(key) + " but the IPC call used a bytes payload";
  return fail(invalid_args_text(key, command, reason));
}

}  // namespace

Result<const json::Value*> required_arg(std::string_view command, std::string_view key,
                                        const InvokeArgs& args) {
  if (args.raw_bytes) return bytes_payload(command, key);
  const json::Value* found = args.value.find(key);
  if (found == nullptr) {
    std::string reason =
        "command " + std::string(command) + " missing required key " + std::string(key);
    return fail(invalid_args_text(key, command, reason));
  }
  return found;
}

Result<const json::Value*> optional_arg(std::string_view command, std::string_view key,
                                        const InvokeArgs& args) {
  if (args.raw_bytes) return bytes_payload(command, key);
  const json::Value* found = args.value.find(key);
  // An explicit null counts as absent here, while required_arg returns it for the decoder to
  // judge.
  if (found == nullptr || found->is_null()) return static_cast<const json::Value*>(nullptr);
  return found;
}

}  // namespace zl
