/*
 * Runs the whole shell with real windows and the embedded page, so it needs a display. Each test
 * starts a shell through the fixture, waits for the page, runs scripts in it and pumps the shell's
 * loop until the expected state is reached or a time limit passes. The scripts cross the same IPC
 * as the page's own calls, which lets the tests check origin, content policy, permissions and
 * events. The closing tests add the real startup hooks and follow a close or a tray quit to the
 * exit, counting how often the bridge is stopped.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bridge_manager/bridge_supervisor.hpp"
#include "commands/close_to_tray.hpp"
#include "config/app_context.hpp"
#include "core/events.hpp"
#include "core/log_writer.hpp"
#include "main/startup_commands.hpp"
#include "main/startup_handlers.hpp"
#include "main/startup_hooks.hpp"
#include "shell/page_save_wait.hpp"
#include "shell/shell.hpp"
#include "support/download_server.hpp"
#include "support/fake_bridge.hpp"
#include "support/log_messages.hpp"
#include "support/temp_home.hpp"

// POSIX leaves this declaration to the program; it hands the test's environment to the spawned
// bridge.
extern char** environ;

namespace zl::shell {
namespace {

using namespace std::chrono_literals;

// A real window on the display, showing the embedded page, with a small
// program-command stand-in: "echo" answers its arguments (also from another
// thread with "echo_later"), "refuse" fails with a sentence.
class ShellWindow : public ::testing::Test {
 protected:
  // The close-to-tray flag and the bridge shutdown hook are shared by the whole process. Both are
  // set here before a shell exists, so a test starts from a known state whatever ran before it.
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display: run under xvfb-run";
    home_.set_env("LOCALAPPDATA", (home_.path() / "local").string());
    context_ = config::generate_context(config::embedded_assets());
    // Stopping the bridge becomes a count, and the hook that was there is kept for TearDown.
    previous_bridge_ = startup::set_bridge_shutdown([this] { ++bridge_stops_; });
    *commands::CLOSE_TO_TRAY().lock() = false;
  }
  // The shell goes first, while the counting hook is still in place, so anything it stops on its
  // way out does not reach the hook that is put back afterwards.
  void TearDown() override {
    shell_.reset();
    startup::set_bridge_shutdown(std::move(previous_bridge_));
    *commands::CLOSE_TO_TRAY().lock() = false;
  }

  Shell& start(std::vector<std::string> args = {"zolvex-launcher"}, bool startup_handlers = false,
               bool real_commands = false) {
    ShellOptions o;
    // The shell gets a pointer, so the context must outlive it; the fixture declares `context_`
    // before `shell_` for that reason.
    o.context = &context_;
    o.args = std::move(args);
    o.data_dir = home_.path() / "data";
    o.cache_dir = home_.path() / "cache";
    o.console_to_stdout = true;
    // Asked through a callback that reads the member when called; a test changes `tray_host_`
    // before start.
    o.tray_host = [this] { return tray_host_; };
    o.hooks.command = [this](const std::string& label, const std::string& command, json::Value a,
                             CommandResponder respond) {
      calls_.push_back(label + " " + command);
      if (command == "echo") return respond(to_compact(a));
      if (command == "echo_later") {
        // The thread owns copies of the arguments and the responder, since it may still run after
        // this handler has returned.
        std::thread([a, respond] { respond(to_compact(a)); }).detach();
        return;
      }
      if (command == "refuse") return respond(fail("That game is not installed."));
      respond(fail("Command " + command + " not found"));
    };
    if (real_commands) {
      o.hooks.command = [this](const std::string& label, const std::string& command, json::Value a,
                               CommandResponder respond) {
        // `shell_` is still empty while the options are built, so it is looked up when a command
        // arrives, by which time start has stored the shell.
        startup::run_program_command(shell_->app(), label, command, std::move(a),
                                     std::move(respond));
      };
    }
    if (startup_handlers) {
      o.hooks.setup = [](App& app) { return startup::setup_app(app); };
      o.hooks.window_event = [](App& app, WindowEvent& e) { startup::handle_window_event(app, e); };
    }
    auto created = Shell::create(std::move(o));
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this function returns a
    // reference.
    EXPECT_TRUE(created.ok()) << (created.ok() ? "" : created.message());
    shell_ = std::move(created.value());
    auto started = shell_->start();
    EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.message());
    return *shell_;
  }

  // Runs `body` in the page as the body of an async function, so it may use await and return. The
  // returned value comes back as JSON text: a string has its quotes and true is `true`. The loop
  // is pumped while waiting, which lets the shell serve the commands that the script itself
  // invokes.
  Result<std::string> eval(const std::string& label, const std::string& body,
                           std::chrono::milliseconds timeout = 20s) {
    // Shared, since a late answer may arrive after a time-out.
    auto result = std::make_shared<std::optional<Result<std::string>>>();
    shell_->evaluate(label, body, [result](Result<std::string> r) { *result = std::move(r); });
    if (!shell_->pump_until([&] { return result->has_value(); }, timeout))
      return fail("the script timed out");
    // One star for the shared pointer, one for the optional, which is known to be filled here.
    return **result;
  }

  // Waits until the page of `label` runs with the shell's page script.
  bool wait_for_page(const std::string& label) {
    return shell_->pump_until(
        [&] {
          // Each try pumps the loop itself for up to 2 seconds. A script that fails or times out
          // while the page is still loading counts as not ready, and the outer wait tries again
          // for up to 40 seconds.
          auto r = eval(
              label, "return !!window.__ZOLVEX_IPC__ && document.readyState === 'complete';", 2s);
          return r.ok() && r.value() == "true";
        },
        40s);
  }

  std::vector<std::string> log_messages() const {
    return test::log_messages(core::logs_dir() / "launcher.log");
  }

  test::TempHome home_;
  config::AppContext context_;
  std::unique_ptr<Shell> shell_;
  std::vector<std::string> calls_;
  bool tray_host_ = true;  // a panel shows the tray icon
  // Tests that run several shells in a loop set this back to 0 after each.
  int bridge_stops_ = 0;
  startup::BridgeShutdown previous_bridge_;
};

TEST_F(ShellWindow, page_is_served_from_our_secure_origin_and_answers_commands_over_ipc) {
  start();
  ASSERT_TRUE(wait_for_page("main"));
  struct Row {
    const char* script;
    const char* expected;
  };
  // A refused call rejects with the plain sentence, so `return e` yields it as a JSON string.
  // `echo_later` shows that an answer given on another thread still reaches the page; its holdMs
  // is merely echoed. The plugin rows pass through the permission check, once failing on the grant
  // and once on the scope.
  const Row rows[] = {
      {"return [location.origin, isSecureContext, typeof crypto.randomUUID];",
       R"(["zolvex://app",true,"function"])"},
      {"const r = await window.__ZOLVEX_IPC__.invoke('echo', {gameId: 'g1', n: 3, list: [true, "
       "null]});"
       " return [r.gameId, r.n, r.list];",
       R"(["g1",3,[true,null]])"},
      {"return await window.__ZOLVEX_IPC__.invoke('echo_later', {holdMs: 40});",
       R"({"holdMs":40})"},
      {"try { await window.__ZOLVEX_IPC__.invoke('refuse', {}); return 'resolved'; } catch (e) { "
       "return e; }",
       R"("That game is not installed.")"},
      {"try { await window.__ZOLVEX_IPC__.invoke('no_such_command'); } catch (e) { return e; }",
       R"("Command no_such_command not found")"},
      {"return await window.__ZOLVEX_IPC__.invoke('plugin:app|version', {});", R"("0.8.15")"},
      {"try { await window.__ZOLVEX_IPC__.invoke('plugin:process|exit', {}); } catch (e) { return "
       "e; }",
       R"("Command plugin:process|exit not allowed by ACL")"},
      {"try { await window.__ZOLVEX_IPC__.invoke('plugin:opener|open_url', {url: "
       "'http://zolvex.app'}); }"
       " catch (e) { return e; }",
       R"("Command plugin:opener|open_url not allowed by its scope")"},
      {"return await window.__ZOLVEX_IPC__.invoke('plugin:window|title', {});",
       R"("Zolvex Larkspin")"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    auto answer = eval("main", row.script);
    ASSERT_TRUE(answer.ok()) << answer.message();
    EXPECT_EQ(answer.value(), row.expected);
  }
  // The command arrived once and under the label of the window that sent it. `echo_later` is a
  // different text and is not counted.
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "main echo"), 1);
}

TEST_F(ShellWindow, program_commands_reach_the_dispatcher) {
  start({"zolvex-launcher"}, false, true);
  ASSERT_TRUE(wait_for_page("main"));
  auto unknown = eval(
      "main",
      "try { await window.__ZOLVEX_IPC__.invoke('no_such_command', {}); } catch (e) { return e; }");
  ASSERT_TRUE(unknown.ok()) << unknown.message();
  EXPECT_EQ(unknown.value(), R"("Command no_such_command not found")");
  auto bad_args = eval("main",
                       "try { await window.__ZOLVEX_IPC__.invoke('launch_game', {gameId: 7}); } "
                       "catch (e) { return e; }");
  ASSERT_TRUE(bad_args.ok()) << bad_args.message();
  // Checks the beginning only, which names the argument and the command; the rest of the sentence
  // is left open. The leading quote belongs to the JSON string.
  EXPECT_EQ(bad_args.value().rfind(R"("invalid args `gameId` for command `launch_game`: )", 0), 0u)
      << bad_args.value();
}

TEST_F(ShellWindow, policy_refuses_inline_scripts_and_navigation_away_from_our_origin) {
  start();
  ASSERT_TRUE(wait_for_page("main"));
  // The eval itself is allowed to run, but the script element it adds is not. If the element ran,
  // it would set `__inline` at once and the answer would be false.
  auto inline_script =
      eval("main",
           "const s = document.createElement('script'); s.textContent = 'window.__inline = 1';"
           "document.head.appendChild(s); return window.__inline === undefined;");
  ASSERT_TRUE(inline_script.ok()) << inline_script.message();
  EXPECT_EQ(inline_script.value(), "true");

  ASSERT_TRUE(eval("main", "location.href = 'https://example.com/'; return true;").ok());
  // A condition that is never true turns the pump into a plain wait, giving the navigation 1.5
  // seconds to happen if it were allowed.
  shell_->pump_until([] { return false; }, 1500ms);
  auto where = eval("main", "return location.origin;");
  ASSERT_TRUE(where.ok()) << where.message();
  EXPECT_EQ(where.value(), R"("zolvex://app")");
}

// The page has no frames, and none may load: a frame of our own origin could
// reach the page's IPC through `parent`. A frame of our origin, a sandboxed
// srcdoc frame and a frame of another origin: none loads, each is reported
// as refused by frame-src, and the other origin never sees a request.
TEST_F(ShellWindow, policy_lets_no_frame_load) {
  test::DownloadServer other_origin("<p id=\"inside\">framed</p>");
  start();
  ASSERT_TRUE(wait_for_page("main"));
  // The server's page and the srcdoc text each hold one paragraph, so a loaded one would count 1
  // child where the empty document counts 0. A loaded page of the other origin would hide its
  // document and show as `opaque`. The sandbox includes allow-same-origin so that the srcdoc
  // frame's document stays readable for this check.
  auto framed =
      eval("main",
           "const violations = [];"
           "document.addEventListener('securitypolicyviolation', (e) => "
           "  violations.push(e.effectiveDirective));"
           "const own = document.createElement('iframe');"
           "own.src = '/index.html';"
           "const srcdoc = document.createElement('iframe');"
           "srcdoc.setAttribute('sandbox', 'allow-scripts allow-same-origin');"
           "srcdoc.srcdoc = '<p id=\"inside\">framed</p>';"
           "const other = document.createElement('iframe');"
           "other.src = '" +
               other_origin.url("/frame.html") +
               "';"
               "const frames = [own, srcdoc, other];"
               "document.body.append(...frames);"
               "await new Promise((r) => setTimeout(r, 1500));"
               "const seen = frames.map((f) => f.contentDocument ? f.contentDocument.URL + ' ' + "
               "  f.contentDocument.body.childElementCount : 'opaque');"
               "frames.forEach((f) => f.remove());"
               "return [seen, violations];");
  ASSERT_TRUE(framed.ok()) << framed.message();
  // Each frame holds the empty stand-in document; the srcdoc frame is
  // already refused by the navigation rule, the other two by the policy.
  EXPECT_EQ(framed.value(),
            R"([["about:blank 0","about:blank 0","about:blank 0"],["frame-src","frame-src"]])");
  EXPECT_TRUE(other_origin.requests().empty());
}

TEST_F(ShellWindow, events_from_any_thread_reach_the_listening_page) {
  start();
  ASSERT_TRUE(wait_for_page("main"));
  // The script does not await listen, so the subscription may not be in place yet when it returns.
  ASSERT_TRUE(eval("main",
                   "window.__got = []; window.__ZOLVEX_IPC__.listen('zolvex://game-exited', (p) => "
                   "window.__got.push(p));"
                   "return true;")
                  .ok());
  bool received = shell_->pump_until(
      [&] {
        // Sent again on each try until one arrives, as an event sent before the subscription is in
        // place would be lost. Several may therefore arrive, which is why the later check looks at
        // every entry and not at the number. Joining the thread first makes sure that the event
        // was sent before the pump delivers it.
        std::thread([] { core::emit_event("zolvex://game-exited", "\"demo-game\""); }).join();
        shell_->pump_until([] { return false; }, 100ms);
        auto got = eval("main", "return window.__got.length > 0 ? window.__got[0] : null;", 2s);
        return got.ok() && got.value() == R"("demo-game")";
      },
      20s);
  EXPECT_TRUE(received);
  // An event nobody listens to is not delivered.
  core::emit_event("zolvex://hotkey", "\"toggle\"");
  // Gives a wrongly delivered event time to show up in the page's list.
  shell_->pump_until([] { return false; }, 300ms);
  auto other = eval("main", "return window.__got.every((p) => p === 'demo-game');");
  ASSERT_TRUE(other.ok());
  EXPECT_EQ(other.value(), "true");
}

TEST_F(ShellWindow, page_opens_the_mini_window_which_shares_local_storage_and_is_limited) {
  start();
  ASSERT_TRUE(wait_for_page("main"));
  // The language is stored before the mini window opens, so that the new page can read it back and
  // show that both windows use one storage.
  auto opened =
      eval("main",
           "localStorage.setItem('zolvex.lang', 'de');"
           "return await window.__ZOLVEX_IPC__.invoke('plugin:webview|create_webview_window', "
           "{label: 'mini',"
           " options: {url: 'index.html?panel=mini', title: 'Zolvex \u2014 Mini panel', width: "
           "316, height: 384,"
           " minWidth: 316, minHeight: 384, resizable: true, decorations: false, alwaysOnTop: true,"
           " skipTaskbar: true, shadow: true, backgroundColor: '#0F1218'}});");
  ASSERT_TRUE(opened.ok()) << opened.message();
  EXPECT_EQ(opened.value(), "null");
  // The window exists once the call has resolved; its page still needs time to load.
  ASSERT_TRUE(shell_->app().has_window("mini"));
  ASSERT_TRUE(wait_for_page("mini"));

  auto shared = eval("mini", "return [localStorage.getItem('zolvex.lang'), location.search];");
  ASSERT_TRUE(shared.ok()) << shared.message();
  EXPECT_EQ(shared.value(), R"(["de","?panel=mini"])");

  // The label alone decides this refusal, since the call passes no options at all.
  auto again =
      eval("main",
           "try { await window.__ZOLVEX_IPC__.invoke('plugin:webview|create_webview_window', "
           "{label: 'mini'}); }"
           " catch (e) { return e; }");
  EXPECT_EQ(again.value(), R"("a window labelled mini already exists")");
  auto away =
      eval("main",
           "try { await window.__ZOLVEX_IPC__.invoke('plugin:webview|create_webview_window',"
           " {label: 'x', options: {url: 'https://example.com/'}}); } catch (e) { return e; }");
  EXPECT_EQ(away.value(), R"("a window can only show the launcher's own page")");

  struct Row {
    const char* script;
    const char* expected;
  };
  // Mini may not minimise itself or listen to events, yet the program's own command still answers
  // it.
  const Row rows[] = {
      {"try { await window.__ZOLVEX_IPC__.invoke('plugin:window|minimize', {}); } catch (e) { "
       "return e; }",
       R"("Command plugin:window|minimize not allowed by ACL")"},
      {"try { await window.__ZOLVEX_IPC__.invoke('plugin:event|listen', {event: "
       "'zolvex://hotkey'}); }"
       " catch (e) { return e; }",
       R"("Command plugin:event|listen not allowed by ACL")"},
      {"return await window.__ZOLVEX_IPC__.invoke('echo', {from: 'mini'});", R"({"from":"mini"})"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    auto answer = eval("mini", row.script);
    ASSERT_TRUE(answer.ok()) << answer.message();
    EXPECT_EQ(answer.value(), row.expected);
  }

  // The mini panel closes itself.
  ASSERT_TRUE(
      eval("mini", "window.__ZOLVEX_IPC__.invoke('plugin:window|close', {}); return true;").ok());
  // The script returns without awaiting the close, so the window may still be there at first.
  EXPECT_TRUE(shell_->pump_until([&] { return !shell_->app().has_window("mini"); }, 10s));
  EXPECT_TRUE(shell_->app().has_window("main"));
  EXPECT_EQ(bridge_stops_, 0);
}

TEST_F(ShellWindow, close_to_tray_hides_and_otherwise_main_closes_and_stops_the_bridge) {
  start({"zolvex-launcher"}, true);
  ASSERT_TRUE(shell_->window_visible("main"));
  *commands::CLOSE_TO_TRAY().lock() = true;
  // With the flag on, the close request hides the window and keeps it alive, so neither the window
  // nor the shell ends.
  shell_->request_close("main");
  // Nothing signals that a close was turned into a hide, so a fixed wait gives an unwanted exit
  // the chance to happen.
  shell_->pump_until([] { return false; }, 200ms);
  EXPECT_TRUE(shell_->app().has_window("main"));
  EXPECT_FALSE(shell_->window_visible("main"));
  EXPECT_FALSE(shell_->exited());

  ASSERT_TRUE(shell_->app().show_window("main").ok());
  *commands::CLOSE_TO_TRAY().lock() = false;
  // The same request now ends the window, since the flag is looked at again for each close.
  // Closing main stops the bridge once, logs the last line and exits with 0.
  shell_->request_close("main");
  EXPECT_TRUE(shell_->pump_until([&] { return shell_->exited(); }, 10s));
  EXPECT_FALSE(shell_->app().has_window("main"));
  EXPECT_EQ(shell_->exit_code(), 0);
  EXPECT_EQ(bridge_stops_, 1);
  auto log = log_messages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "launcher closed \u2014 LIVE services stopped");
}

// With close-to-tray off, the main window's close ends the launcher although the mini panel
// is still there: shown, or hidden by a close while close-to-tray was on.
TEST_F(ShellWindow, closing_main_also_closes_the_mini_panel_and_exits) {
  // The second pass leaves a hidden mini window behind, which must not keep the launcher running
  // after main has closed.
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "mini hidden" : "mini shown");
    start({"zolvex-launcher"}, true);
    ASSERT_TRUE(wait_for_page("main"));
    auto opened = eval("main",
                       "return await window.__ZOLVEX_IPC__.invoke("
                       "'plugin:webview|create_webview_window', {label: 'mini',"
                       " options: {url: 'index.html?panel=mini', width: 316, height: 384}});");
    ASSERT_TRUE(opened.ok()) << opened.message();
    ASSERT_TRUE(wait_for_page("mini"));
    if (hidden) {
      *commands::CLOSE_TO_TRAY().lock() = true;
      // While the flag is on, mini is hidden by its close just as main would be: it disappears
      // from the screen but remains a window of the app.
      shell_->request_close("mini");
      ASSERT_TRUE(shell_->pump_until([&] { return !shell_->window_visible("mini"); }, 10s));
      ASSERT_TRUE(shell_->app().has_window("mini"));
      *commands::CLOSE_TO_TRAY().lock() = false;
    }
    shell_->request_close("main");
    EXPECT_TRUE(shell_->pump_until([&] { return shell_->exited(); }, 15s));
    EXPECT_FALSE(shell_->app().has_window("mini"));
    EXPECT_EQ(shell_->exit_code(), 0);
    EXPECT_EQ(bridge_stops_, 1);
    // The next pass starts a new shell, so the old one and its count must be gone first.
    shell_.reset();
    bridge_stops_ = 0;
  }
}

// A closed window stays until its page has finished its saves: a page that answers is
// waited for, one that never answers holds the window only up to the limit.
TEST_F(ShellWindow, a_closing_window_waits_for_its_page_to_finish_its_saves) {
  struct Row {
    const char* name;
    const char* handler;
    std::chrono::milliseconds at_least, at_most;
    int writes;  // the page's writes that reached the shell before its window went
  };
  // The first page writes after 600 ms and answers once the write is done: at least 500 ms leaves
  // some slack, and staying within the limit shows that the answer ended the wait and not the
  // timer. The second page holds its answer back, so the close must come near the limit and
  // without a write.
  const Row rows[] = {
      {"the page answers after its write",
       "window.__zolvexFinishSaves = () => new Promise((done) => setTimeout(() =>"
       "  window.__ZOLVEX_IPC__.invoke('echo', {saved: true}).then(done), 600));",
       500ms, kPageSaveLimit, 1},
      // The pending promise's resolver is kept: an unreachable promise is collected, and
      // the engine then ends the call as failed.
      {"the page never answers",
       "window.__heldSaves = [];"
       "window.__zolvexFinishSaves = () => new Promise((done) => window.__heldSaves.push(done));",
       kPageSaveLimit - 200ms, kPageSaveLimit + 5s, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The count of `main echo` further down must cover this row's shell alone.
    calls_.clear();
    start({"zolvex-launcher"}, true);
    ASSERT_TRUE(wait_for_page("main"));
    // Put in place after the page has loaded, because it belongs to that page's window object and
    // a later load would drop it.
    ASSERT_TRUE(eval("main", std::string(row.handler) + " return true;").ok());
    // Taken before the request, so the measured time covers the whole wait.
    const auto asked = std::chrono::steady_clock::now();
    shell_->request_close("main");
    // Right after the request the window is still there and the bridge still runs: both wait for
    // the page.
    EXPECT_TRUE(shell_->app().has_window("main"));
    EXPECT_EQ(bridge_stops_, 0);
    ASSERT_TRUE(shell_->pump_until([&] { return shell_->exited(); }, 15s));
    const auto waited = std::chrono::steady_clock::now() - asked;
    EXPECT_GE(waited, row.at_least);
    EXPECT_LE(waited, row.at_most);
    EXPECT_EQ(bridge_stops_, 1);
    // One echo in the first row shows that the page's write still reached the shell while its
    // window was closing.
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "main echo"), row.writes);
    shell_.reset();
    bridge_stops_ = 0;
  }
}

// With no tray host a hidden window could not be brought back: it is kept on screen
// (minimised where a window manager does that) instead.
TEST_F(ShellWindow, without_a_tray_host_close_to_tray_and_minimized_keep_main_shown) {
  // Set before start, because the minimised start already depends on it.
  tray_host_ = false;
  start({"zolvex-launcher", "--minimized"}, true);
  EXPECT_TRUE(shell_->window_visible("main"));
  EXPECT_EQ(log_messages(), (std::vector<std::string>{
                                "tray icon created", "started minimised (no tray icon is shown)"}));
  *commands::CLOSE_TO_TRAY().lock() = true;
  // The same flag and request hide main when a tray host is there; here the window must stay
  // visible.
  shell_->request_close("main");
  shell_->pump_until([] { return false; }, 200ms);
  EXPECT_TRUE(shell_->app().has_window("main"));
  EXPECT_TRUE(shell_->window_visible("main"));
  EXPECT_FALSE(shell_->exited());
  EXPECT_EQ(bridge_stops_, 0);
}

TEST_F(ShellWindow, minimized_argument_hides_main_and_logs) {
  start({"zolvex-launcher", "--minimized"}, true);
  EXPECT_TRUE(shell_->app().has_window("main"));
  EXPECT_FALSE(shell_->window_visible("main"));
  // The whole log is compared, so an additional line would fail the test as well. The wording
  // differs from a minimised start without a tray host.
  EXPECT_EQ(log_messages(),
            (std::vector<std::string>{"tray icon created", "started minimised to tray"}));
}

TEST_F(ShellWindow, tray_quit_stops_the_bridge_then_exits_with_zero) {
  start({"zolvex-launcher"}, true);
  // Calls the menu handler directly with the item's id, so no tray icon has to be clicked.
  startup::handle_tray_menu_event(shell_->app(), "quit");
  EXPECT_TRUE(shell_->pump_until([&] { return shell_->exited(); }, 10s));
  EXPECT_EQ(shell_->exit_code(), 0);
  EXPECT_FALSE(shell_->app().has_window("main"));
  // Quit stops the bridge; the destruction of main that follows stops it again.
  EXPECT_EQ(bridge_stops_, 2);
  // The order shows that the quit is logged first and main's own closing line follows when its
  // window goes.
  EXPECT_EQ(log_messages(),
            (std::vector<std::string>{"tray icon created", "quit from tray - LIVE services stopped",
                                      "launcher closed \u2014 LIVE services stopped"}));
}

TEST_F(ShellWindow, tray_quit_asks_a_running_event_bridge_to_shut_down) {
  const char* build = std::getenv("ZL_BUILD_DIR");
  const auto program = std::filesystem::path(build ? build : ".") / "tests" / "bridge_layout" /
                       "zolvex-event-bridge";
  if (!std::filesystem::exists(program))
    GTEST_SKIP() << "the fake event bridge is not built: " << program;
  const auto record = home_.path() / "bridge.record";
  // Set before the spawn, as the child gets its environment at that moment.
  home_.set_env(test::kFakeBridgeRecord, record.string());
  // argv takes writable characters, so the path gets a string of its own that lives through the
  // call; the null pointer ends the list.
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t bridge = 0;
  // posix_spawn returns the error number itself, and 0 means that the child was started.
  ASSERT_EQ(::posix_spawn(&bridge, path.c_str(), nullptr, nullptr, argv, environ), 0);
  // Quitting before the bridge listens would leave the shutdown request without a receiver.
  ASSERT_TRUE(test::wait_until_port_open(10s));

  // Replaces the fixture's counter with the real shutdown, so `bridge_stops_` says nothing in this
  // test. TearDown puts the earlier hook back.
  startup::set_bridge_shutdown([] { bridge::shutdown_event_bridge(); });
  start({"zolvex-launcher"}, true);
  startup::handle_tray_menu_event(shell_->app(), "quit");
  EXPECT_TRUE(shell_->pump_until([&] { return shell_->exited(); }, 10s));
  EXPECT_EQ(shell_->exit_code(), 0);
  EXPECT_TRUE(test::wait_until_port_closed(10s));
  // Waiting for the child comes before reading its record, so whatever it writes while ending is
  // already there, and no ended process is left behind.
  int status = 0;
  ::waitpid(bridge, &status, 0);
  auto seen = test::read_fake_bridge_record(record);
  ASSERT_TRUE(seen.has_value());
  // Searched for and not compared as a whole, since the record may hold other requests too.
  EXPECT_NE(std::find(seen->requests.begin(), seen->requests.end(), "POST /shutdown"),
            seen->requests.end());
  auto log = log_messages();
  EXPECT_NE(std::find(log.begin(), log.end(), "quit from tray - LIVE services stopped"), log.end());
}

TEST_F(ShellWindow, snapshot_of_the_main_window_is_saved_under_the_build_folder) {
  start();
  ASSERT_TRUE(wait_for_page("main"));
  // A complete document may not be painted yet, so the picture waits half a second more.
  shell_->pump_until([] { return false; }, 500ms);
  const char* build = std::getenv("ZL_BUILD_DIR");
  const std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "artifacts";
  std::filesystem::create_directories(dir);
  const auto png = dir / "main-window.png";
  // Removes the picture of an earlier run, so the file read below can only come from this
  // snapshot.
  std::filesystem::remove(png);
  // Shared with the callback, which may still run after the wait has given up.
  auto saved = std::make_shared<std::optional<Status>>();
  shell_->snapshot_png("main", png, [saved](Status s) { *saved = std::move(s); });
  ASSERT_TRUE(shell_->pump_until([&] { return saved->has_value(); }, 20s));
  ASSERT_TRUE((*saved)->ok()) << (*saved)->message();
  // The PNG header holds the size: the configured 1180 x 780.
  std::ifstream in(png, std::ios::binary);
  // The first 24 bytes of a PNG are the 8-byte signature, the 4-byte length and 4-byte name of the
  // first chunk, then width and height at offsets 16 and 20. A short file leaves zeros here, which
  // fail the checks.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // Puts four bytes together with the highest first: 00 00 04 9C gives 4 * 256 + 156 = 1180, and
  // 00 00 03 0C gives 3 * 256 + 12 = 780. The bytes are unsigned, so values above 127 do not turn
  // negative.
  const auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  EXPECT_EQ(be32(16), 1180);
  EXPECT_EQ(be32(20), 780);
}

}  // namespace
}  // namespace zl::shell
