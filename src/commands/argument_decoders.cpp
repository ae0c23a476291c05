/*
 * Binds each argument type to its decoding: a decoder hands the command name, its key and the
 * arguments to a shared helper. The helper chosen here settles whether the key is required or
 * optional, and the reader passed to it settles the type. Decoders hold nothing but their key and
 * are const, so one can serve repeated calls.
 */
#include "commands/argument_decoders.hpp"

#include "model/json_fields.hpp"

namespace zl::commands {

Result<std::string> TextArg::operator()(const Call& call) const {
  return decode_required_arg<std::string>(call.command, key, call.args, json::read_string);
}

Result<std::optional<std::string>> OptionalTextArg::operator()(const Call& call) const {
  return decode_optional_arg<std::string>(call.command, key, call.args, json::read_string);
}

Result<bool> BoolArg::operator()(const Call& call) const {
  return decode_required_arg<bool>(call.command, key, call.args, json::read_bool);
}

Result<std::uint64_t> U64Arg::operator()(const Call& call) const {
  return decode_required_arg<std::uint64_t>(call.command, key, call.args, json::read_u64);
}

Result<std::uint32_t> U32Arg::operator()(const Call& call) const {
  return decode_required_arg<std::uint32_t>(call.command, key, call.args, json::read_u32);
}

Result<std::vector<std::string>> TextListArg::operator()(const Call& call) const {
  return decode_required_arg<std::vector<std::string>>(call.command, key, call.args,
                                                       json::read_string_list);
}

Result<std::optional<json::Value>> OptionalJsonArg::operator()(const Call& call) const {
  // The reader returns the value as it stands, so no JSON type is refused by it.
  return decode_optional_arg<json::Value>(
      call.command, key, call.args,
      [](const json::Value& value) -> Result<json::Value> { return value; });
}

Result<GameManifest> ManifestArg::operator()(const Call& call) const {
  // Unlike the other decoders, this one passes no reader, because the called function is specific
  // to manifests.
  return decode_manifest_arg(call.command, key, call.args);
}

Result<std::vector<HotkeyBinding>> HotkeyBindingsArg::operator()(const Call& call) const {
  return decode_required_arg<std::vector<HotkeyBinding>>(call.command, key, call.args,
                                                         read_hotkey_bindings);
}

}  // namespace zl::commands
