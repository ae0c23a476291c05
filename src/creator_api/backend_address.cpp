/*
 * Pairs the address compiled in as ZL_CREATOR_BACKEND_BASE with the shared HTTP client, which
 * CreatorBackend only refers to.
 */
#include "creator_api/backend_address.hpp"

#include "creator_api/shared_http_client.hpp"

namespace zl::creator {

std::string_view backend_base_address() { return ZL_CREATOR_BACKEND_BASE; }

CreatorBackend product_backend() { return {backend_base_address(), SHARED_HTTP_CLIENT()}; }

}  // namespace zl::creator
