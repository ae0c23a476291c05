#pragma once
// Whether this machine has a GPU the web views can render on, found without
// loading any GL library.

namespace zl::platform {

// True when a DRM render node (/dev/dri/renderD*) exists that this process may
// open for reading and writing.
[[nodiscard]] bool gpu_render_node_available();

}  // namespace zl::platform
