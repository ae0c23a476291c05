#pragma once
// The memory the process's heap holds after its blocks were freed.

namespace zl::platform {

// Gives back to the system the pages that freed heap blocks still hold, in every arena of
// the allocator (glibc's malloc keeps them, except at the very top of a heap, for later
// allocations). Safe from any thread; takes each arena's lock for a moment.
void release_free_heap();

}  // namespace zl::platform
