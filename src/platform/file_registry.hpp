#pragma once
// The Linux registry store: one folder per key under a root folder, one file
// per value holding its type (4 bytes, little-endian) and its raw data;
// every value is written to a temporary file and renamed into place.

#include <filesystem>

#include "platform/registry.hpp"

namespace zl::platform {

class FileRegistryStore final : public RegistryStore {
 public:
  // `root` empty: user_config()/zolvex-larkspin/registry, looked up on every
  // call (so a test that moves HOME gets a store of its own).
  explicit FileRegistryStore(std::filesystem::path root = {});

  // The folder holding the keys; empty when no configuration folder is known.
  std::filesystem::path root() const;

 protected:
  long read_value(const KeyPath& key, const std::string& name, RegValue* value) override;
  long make_key(const KeyPath& key) override;
  long write_value(const KeyPath& key, const std::string& name, const RegValue& value) override;

 private:
  std::filesystem::path key_folder(const KeyPath& key) const;

  std::filesystem::path root_;
};

}  // namespace zl::platform
