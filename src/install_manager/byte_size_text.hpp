#pragma once
// A byte count as people read it: "512 bytes", "7.7 KiB", "10.0 GiB".

#include <cstdint>
#include <string>

namespace zl::install {

std::string byte_size_text(std::uint64_t bytes);

}  // namespace zl::install
