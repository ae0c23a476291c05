#include "platform/free_heap.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace zl::platform {
namespace {

// The process's resident memory, in bytes (the second field of /proc/self/statm).
long long resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// AddressSanitizer's allocator keeps freed blocks in quarantine and answers no trim.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif
#else
constexpr bool kSanitizerAllocator = false;
#endif

TEST(release_free_heap, gives_back_the_pages_of_blocks_freed_below_a_block_still_held) {
  if (kSanitizerAllocator)
    GTEST_SKIP() << "the sanitizer's allocator does not give pages back on a trim";
  // 64 MiB of small blocks, each written, then one block above them that stays: freeing the
  // small ones leaves their pages with the heap, as the top of the heap is still in use.
  constexpr std::size_t kBlock = 16 * 1024, kBlocks = 4096;
  std::vector<void*> blocks;
  blocks.reserve(kBlocks);
  for (std::size_t i = 0; i < kBlocks; ++i) {
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5a, kBlock);
    blocks.push_back(block);
  }
  void* held = std::malloc(kBlock);
  ASSERT_NE(held, nullptr);
  std::memset(held, 0x5a, kBlock);
  for (void* block : blocks) std::free(block);

  const long long before = resident_bytes();
  release_free_heap();
  const long long after = resident_bytes();
  std::free(held);

  EXPECT_GT(before - after, static_cast<long long>(kBlock * kBlocks / 2))
      << "resident before " << before << ", after " << after;
}

}  // namespace
}  // namespace zl::platform
