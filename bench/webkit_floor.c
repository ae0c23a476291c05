/* The engine's own floor for bench/idle.sh: the fewest lines of WebKitGTK
 * that show the built page as the launcher does. One window of 1180 x 780
 * without decorations, one web view rendering in software, the page served
 * from <folder> under the same scheme (zolvex://app/, secure and CORS-enabled)
 * and the same settings that bear on start-up and idle cost.
 *   zl-webkit-floor <folder>
 */
#include <gtk/gtk.h>
#include <stdlib.h>
#include <string.h>
#include <webkit2/webkit2.h>

static const char *content_type(const char *path) {
  static const struct {
    const char *ending, *type;
  } types[] = {{".html", "text/html"},      {".js", "text/javascript"},
               {".css", "text/css"},        {".svg", "image/svg+xml"},
               {".png", "image/png"},       {".woff2", "font/woff2"},
               {".json", "application/json"}, {".ico", "image/x-icon"}};
  const size_t length = strlen(path);
  for (size_t i = 0; i < G_N_ELEMENTS(types); i++) {
    const size_t ending = strlen(types[i].ending);
    if (length >= ending && strcmp(path + length - ending, types[i].ending) == 0)
      return types[i].type;
  }
  return "application/octet-stream";
}

static void serve(WebKitURISchemeRequest *request, gpointer folder) {
  const char *path = webkit_uri_scheme_request_get_path(request);
  gchar *file = g_build_filename(folder, path != NULL && strstr(path, "..") == NULL ? path : "", NULL);
  gchar *bytes = NULL;
  gsize size = 0;
  if (!g_file_get_contents(file, &bytes, &size, NULL) || g_file_test(file, G_FILE_TEST_IS_DIR)) {
    GError *error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
  } else {
    GInputStream *stream = g_memory_input_stream_new_from_data(bytes, (gssize)size, g_free);
    webkit_uri_scheme_request_finish(request, stream, (gint64)size, content_type(file));
    g_object_unref(stream);
  }
  g_free(file);
}

int main(int argc, char **argv) {
  if (argc != 2) {
    g_printerr("usage: %s <folder of the built page>\n", argv[0]);
    return 2;
  }
  /* Software rendering, told the way the launcher tells it. */
  setenv("GDK_GL", "disable", 0);
  setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
  setenv("WEBKIT_WEB_RENDER_DEVICE_FILE", "none", 0);
  gtk_init(&argc, &argv);

  WebKitWebContext *context = webkit_web_context_new();
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(context, "zolvex", serve, argv[1], NULL);
  WebKitSecurityManager *security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "zolvex");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "zolvex");

  WebKitSettings *settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_html5_database(settings, FALSE);
  webkit_settings_set_enable_webgl(settings, FALSE);

  GtkWidget *view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, NULL);
  const GdkRGBA background = {8 / 255.0, 9 / 255.0, 12 / 255.0, 1};
  webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view), &background);

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1180, 780);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  /* The page's title becomes the window's: a stand-in shell's only way to tell the bench
   * which screen the page reached. */
  g_object_bind_property(view, "title", window, "title", G_BINDING_DEFAULT);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "zolvex://app/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
