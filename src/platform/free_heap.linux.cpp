/*
 * Calls glibc's malloc_trim with a pad of 0, leaving no spare room at the top.
 */
#include "platform/free_heap.hpp"

#include <malloc.h>

namespace zl::platform {

void release_free_heap() { (void)::malloc_trim(0); }

}  // namespace zl::platform
