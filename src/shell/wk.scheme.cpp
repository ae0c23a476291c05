/*
 * Answers the page's requests from memory. register_page_scheme ties on_request to the scheme;
 * on_request checks the origin, asks serve_asset for the path and hands status, headers and body
 * to WebKit. Each request is finished once, with an error or with a response.
 */
#include "shell/wk.scheme.hpp"

#include <string>

#include "shell/asset_server.hpp"
#include "shell/glib_handles.hpp"

namespace zl::shell {

namespace {

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* ctx = static_cast<const config::AppContext*>(data);
  const char* host = nullptr;
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  // Only our one host serves the page.
  const std::string prefix = std::string(kPageScheme) + "://app/";
  // The prefix ends in a slash, so a longer host such as "app2" is refused too.
  if (uri == nullptr || std::string(uri).rfind(prefix, 0) != 0) {
    GErrorPtr err(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found"));
    webkit_uri_scheme_request_finish_error(request, err.get());
    return;
  }
  (void)host;
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto response =
      serve_asset(*ctx->assets, ctx->content_security_policy, path == nullptr ? "" : path);

  // WebKit may read the stream after this function has returned, so the body moves to the heap and
  // the GBytes deletes it when its last reference goes. The string must not change once its data
  // pointer is handed over.
  auto* body = new std::string(std::move(response.body));
  GBytesPtr bytes(g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
  auto reply = adopt(webkit_uri_scheme_response_new(
      stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
  webkit_uri_scheme_response_set_status(reply.get(), static_cast<guint>(response.status), nullptr);
  webkit_uri_scheme_response_set_content_type(reply.get(), response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  if (response.content_security_policy) {
    soup_message_headers_append(headers, "Content-Security-Policy",
                                response.content_security_policy->c_str());
  }
  soup_message_headers_append(headers, "Content-Type", response.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(reply.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, reply.get());
}

}  // namespace

void register_page_scheme(WebKitWebContext* context, const config::AppContext* app_context) {
  // The null destroy notify leaves app_context with its owner. The cast only satisfies the
  // gpointer parameter: on_request reads the context as const.
  webkit_web_context_register_uri_scheme(context, kPageScheme, on_request,
                                         const_cast<config::AppContext*>(app_context), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);
}

}  // namespace zl::shell
