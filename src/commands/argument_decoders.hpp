#pragma once
// The argument decoders of the command table. Each decoder names one key
// and its type; with_args decodes them in the order given, stops at the
// first failure (its envelope "invalid args `{key}` for command `{c}`: …" is
// the answer, and the body does not run) and otherwise calls the body with
// the decoded values.
//
// Types: a required text, bool, u64, u32, list of texts, GameManifest or
// list of HotkeyBinding fails when the key is absent or null; an optional
// text or JSON value is none when absent or null; every argument fails on a
// raw-bytes payload.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "commands/answer.hpp"
#include "model/game_manifest.hpp"
#include "model/hotkey_binding.hpp"
#include "model/invoke_args.hpp"
#include "model/json_value.hpp"

namespace zl::commands {

// The parts of an invocation that decoding and the bodies see.
struct Call {
  std::string_view command;
  const InvokeArgs& args;
};

struct TextArg {
  using type = std::string;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct OptionalTextArg {
  using type = std::optional<std::string>;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct BoolArg {
  using type = bool;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct U64Arg {
  using type = std::uint64_t;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct U32Arg {
  using type = std::uint32_t;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct TextListArg {
  using type = std::vector<std::string>;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct OptionalJsonArg {
  using type = std::optional<json::Value>;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};
struct ManifestArg {
  using type = GameManifest;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};

struct HotkeyBindingsArg {
  using type = std::vector<HotkeyBinding>;
  std::string_view key;
  Result<type> operator()(const Call& call) const;
};

// Decodes every argument in order, then answers body(values...).
template <class Body, class... Decoders>
Answer with_args(const Call& call, Body&& body, const Decoders&... decoders) {
  std::tuple<std::optional<typename Decoders::type>...> values;
  std::optional<Error> failure;
  auto decode_one = [&](auto& slot, const auto& decoder) {
    if (failure) return;
    auto decoded = decoder(call);
    if (decoded) {
      slot.emplace(std::move(decoded).value());
    } else {
      failure = decoded.error();
    }
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (decode_one(std::get<I>(values), decoders), ...);
  }
  (std::index_sequence_for<Decoders...>{});
  if (failure) return *std::move(failure);
  return std::apply([&](auto&... slot) { return body(std::move(*slot)...); }, values);
}

}  // namespace zl::commands
