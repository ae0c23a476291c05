// zolvex-command-table: prints the command table as one JSON object, each
// command's name mapped to its argument keys in decoding order. The page's
// command map is compared with it by a test.

#include <iostream>

#include "commands/command_table.hpp"
#include "model/json_value.hpp"

int main() {
  zl::json::Object table;
  for (const auto& spec : zl::commands::command_table()) {
    zl::json::Array keys;
    for (const auto key : spec.arg_keys) keys.emplace_back(std::string(key));
    table.emplace(std::string(spec.name), zl::json::Value(std::move(keys)));
  }
  std::cout << zl::json::to_compact(zl::json::Value(std::move(table))) << "\n";
  return 0;
}
