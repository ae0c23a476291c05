// The folder chooser on a real display (Xvfb): the test plays the user by
// answering the chooser window from the GTK thread.

#include "platform/folder_picker.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

using namespace std::chrono_literals;

// Runs `fn` on the GTK main thread and waits for it.
template <class F>
auto on_gtk_thread(F fn) {
  using R = decltype(fn());
  std::packaged_task<R()> task(std::move(fn));
  auto result = task.get_future();
  g_main_context_invoke(
      g_main_context_default(),
      [](gpointer data) -> gboolean {
        (*static_cast<std::packaged_task<R()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      &task);
  return result.get();
}

// The visible chooser window, or null.
GtkFileChooser* open_chooser() {
  GList* windows = gtk_window_list_toplevels();
  GtkFileChooser* found = nullptr;
  for (GList* it = windows; it && !found; it = it->next) {
    if (GTK_IS_FILE_CHOOSER_DIALOG(it->data) && gtk_widget_get_visible(GTK_WIDGET(it->data))) {
      found = GTK_FILE_CHOOSER(it->data);
    }
  }
  g_list_free(windows);
  return found;
}

std::string current_folder(GtkFileChooser* chooser) {
  gchar* folder = gtk_file_chooser_get_current_folder(chooser);
  std::string text = folder ? folder : "";
  g_free(folder);
  return text;
}

std::string chosen_name(GtkFileChooser* chooser) {
  gchar* name = gtk_file_chooser_get_filename(chooser);
  std::string text = name ? name : "";
  g_free(name);
  return text;
}

// True once another thread iterates the default context (the picker's GTK
// loop). Before that, g_main_context_invoke would run a call right here, on a
// thread that must not touch GTK.
bool ui_loop_running() {
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context)) return true;
  g_main_context_release(context);
  return false;
}

// Polls `check` on the GTK thread until it holds (the chooser loads folders
// asynchronously); false after a generous time-out for a loaded machine.
bool wait_on_gtk(const std::function<bool()>& check) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ui_loop_running() && on_gtk_thread(check)) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// Closes any chooser still open, so a failed test never leaves pick_folder
// waiting.
void cancel_open_choosers() {
  if (!ui_loop_running()) return;
  on_gtk_thread([] {
    while (GtkFileChooser* chooser = open_chooser()) {
      gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    }
    return true;
  });
}

class FolderPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    home_ = std::make_unique<test::TempHome>();  // GTK keeps its settings and recent files there
    root_ = home_->path() / "picker";
    std::filesystem::create_directories(root_ / "start");
    std::filesystem::create_directories(root_ / "chosen");
  }
  std::unique_ptr<test::TempHome> home_;
  std::filesystem::path root_;
};

TEST_F(FolderPicker, OpensInTheStartFolderAndAnswersTheChosenOne) {
  const std::string start = (root_ / "start").string();
  const std::string chosen = (root_ / "chosen").string();
  auto picked = std::async(std::launch::async, [&] {
    return pick_folder({"Choose the library folder", "\\\\?\\" + start});
  });
  std::string title;
  const bool opened = wait_on_gtk([&] {
    GtkFileChooser* chooser = open_chooser();
    if (!chooser || current_folder(chooser) != start)
      return false;  // the long-path prefix is removed
    title = gtk_window_get_title(GTK_WINDOW(chooser));
    gtk_file_chooser_select_filename(chooser, chosen.c_str());
    return true;
  });
  const bool selected = opened && wait_on_gtk([&] {
                          GtkFileChooser* chooser = open_chooser();
                          if (!chooser) return false;
                          if (chosen_name(chooser) != chosen) {
                            // The chooser loads the folder asynchronously and may drop a selection
                            // made before the load ends: select again until it holds.
                            gtk_file_chooser_select_filename(chooser, chosen.c_str());
                            return false;
                          }
                          gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
                          return true;
                        });
  if (!selected) cancel_open_choosers();
  auto result = picked.get();
  ASSERT_TRUE(opened);
  ASSERT_TRUE(selected);
  EXPECT_EQ(title, "Choose the library folder");
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(*result, chosen);
}

TEST_F(FolderPicker, CancelAnswersNoneAndAMissingStartFolderStillOpens) {
  auto picked = std::async(std::launch::async, [&] {
    return pick_folder({"Pick", (root_ / "does-not-exist").string()});
  });
  const bool opened = wait_on_gtk([&] {
    GtkFileChooser* chooser = open_chooser();
    if (!chooser) return false;
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    return true;
  });
  if (!opened) cancel_open_choosers();
  auto result = picked.get();
  ASSERT_TRUE(opened);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(*result, std::nullopt);
}

}  // namespace
}  // namespace zl::platform
