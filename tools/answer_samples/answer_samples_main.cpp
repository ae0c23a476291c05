// zolvex-answer-samples: prints, one JSON line each, {"command":…,"answer":…}
// for every command of the table: the answer its arm's writer makes from sample
// records (an installed game, drives, a health check, a verify report, hotkey
// results, creator answers, a LIVE status document). The page's answer schemas
// are checked against these lines by a test. Exits 1 when a sample names no
// command of the table or a command of the table has no sample.

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/answer.hpp"
#include "commands/command_table.hpp"
#include "model/command_results.hpp"
#include "model/hotkey_binding.hpp"
#include "model/installed_game.hpp"
#include "model/json_parse.hpp"
#include "model/json_value.hpp"

namespace {

using zl::commands::Answer;

// One output line to be. A command may have several samples, one for each shape its answer can
// take.
struct Sample {
  std::string command;
  std::string answer;  // compact JSON
};

// The answer's JSON text; a writer that fails ends the tool.
std::string text_of(const Answer& answer) {
  // The text is already JSON, so callers can place it in a line as it stands.
  if (answer) return *answer;
  std::cerr << "a sample writer failed: " << answer.message() << "\n";
  std::exit(1);
}

zl::InstalledGame sample_game() {
  return {"aurora",  "Aurora Drift", "1.4.2", "bin/aurora", "/home/player/Games/Zolvex/aurora",
          734003200, "1765886400"};
}

// The two drives take opposite values in both flags, and one has a folder text where the other has
// an empty one, so each form reaches the schema check.
std::vector<zl::DriveInfo> sample_drives() {
  return {{"/", "System", 42000000000, 250000000000, false, "/home/player/Games/Zolvex", true},
          {"/media/player/USB", "USB", 1000, 16000000000, true, "", false}};
}

// The two sizes differ by 100 bytes, so a mix-up between them would show in the output.
zl::GameHealth sample_health() {
  return {"aurora", false,     "1.4.2",   false,
          true,     734003200, 734003300, "The game's executable is missing."};
}

// The first report lists damaged files and has no error text; the second has an error text and an
// empty list. Together they cover both forms of the optional last field.
std::vector<zl::VerifyReport> sample_reports() {
  return {{"aurora",
           120,
           false,
           {{"data/level1.pak", "corrupt"}, {"bin/aurora", "missing"}},
           std::nullopt},
          {"aurora", 0, false, {}, std::string("The file list could not be fetched.")}};
}

// One result without a message and one with a message, so the optional field is seen both empty
// and filled.
std::vector<zl::HotkeyResult> sample_hotkeys() {
  return {{"gift", "Ctrl+Shift+G", std::nullopt},
          {"like", "F13", std::string("This accelerator is not valid.")}};
}

// Each flag is true in one status and false in the other, and the optional text is absent in one
// and present in the other.
std::vector<zl::CreatorStatus> sample_creator_statuses() {
  return {{true, true, std::nullopt, false},
          {false, false, std::string("The key could not be read."), true}};
}

std::vector<zl::CreatorResponse> sample_creator_responses() {
  std::vector<zl::CreatorResponse> responses;
  auto body =
      zl::json::parse_argument(R"({"ok":true,"application":{"id":"a-17","state":"pending"}})");
  // An error turned into an Answer makes text_of print it and exit, so the dereference below is
  // reached only with a parsed body.
  if (!body) text_of(body.error());
  responses.push_back({201, std::move(*body)});
  // A response without a body is sampled with a default-built Value.
  responses.push_back({204, zl::json::Value()});
  return responses;
}

// The bridge's status document, passed on by live_status as received.
std::string sample_live_status() {
  auto status = zl::json::parse_argument(R"({"connected":true,"room":"aurora-live","viewers":12})");
  // text_of does not come back from an error; the return only satisfies the function's type.
  if (!status) return text_of(status.error());
  return text_of(zl::commands::answer_value(*status));
}

// Builds the whole list before main prints anything, so a writer that fails ends the tool with no
// sample line on standard output. A new command in the table needs at least one add here, or main
// reports it and exits with 1.
std::vector<Sample> samples() {
  using namespace zl::commands;
  std::vector<Sample> out;
  auto add = [&out](std::string command, std::string answer) {
    out.push_back({std::move(command), std::move(answer)});
  };
  const std::string null_answer = text_of(answer_null());
  const std::string folder = text_of(answer_text("/home/player/Games/Zolvex"));

  add("install_game", zl::installed_game_result_json(sample_game()));
  // Each report is moved into its writer; the temporary vector lives until the loop ends and no
  // element is read again.
  for (auto& report : sample_reports())
    add("verify_game_files", zl::verify_report_json(std::move(report)));
  // These commands share one null answer, so a command that starts to answer with a value must
  // leave this list and get its own sample.
  for (const auto* name :
       {"cancel_install", "pause_install", "resume_install", "uninstall_game", "stop_game",
        "write_game_live_config", "set_autostart", "set_window_behaviour", "stop_event_bridge",
        "press_keys", "creator_set_language", "download_launcher_update",
        "install_launcher_update"})
    add(name, null_answer);
  add("list_installed_games", zl::installed_games_json({sample_game()}));
  // The empty list is a sample of its own, so the schema is also checked against an answer without
  // elements.
  add("list_installed_games", zl::installed_games_json({}));
  add("get_library_path", folder);
  add("set_library_path", folder);
  add("install_target", text_of(answer_text("/home/player/Games/Zolvex/aurora")));
  add("move_installed_game", text_of(answer_text("/media/player/USB/Zolvex/aurora")));
  add("check_game_health", zl::game_health_json(sample_health()));
  add("clear_install_cache", text_of(answer_u64(52428800)));
  add("list_drives", zl::drive_list_json(sample_drives()));
  add("pick_folder", text_of(answer_optional_text(std::string("/media/player/USB"))));
  // Second sample for the same command: the optional text is absent here. read_game_live_config
  // and foreground_process are paired in the same way.
  add("pick_folder", text_of(answer_optional_text(std::nullopt)));
  add("launch_game", text_of(answer_text("Aurora Drift started")));
  add("running_game_ids", text_of(answer_text_list({"aurora", "comet"})));
  // The configuration is handed over as text that happens to be JSON, whereas live_status passes a
  // parsed value.
  add("read_game_live_config", text_of(answer_optional_text(std::string(R"({"gifts":[]})"))));
  add("read_game_live_config", text_of(answer_optional_text(std::nullopt)));
  add("read_log_file", text_of(answer_text("[info] started\n")));
  add("get_autostart", text_of(answer_bool(true)));
  add("machine_fingerprint", text_of(answer_text("3f9a0c2d1e7b4a65")));
  add("ensure_event_bridge_running", text_of(answer_text("Event Bridge started")));
  add("restart_event_bridge",
      text_of(answer_text("Event Bridge already attached to this account")));
  add("wait_for_event_bridge", text_of(answer_bool(false)));
  add("event_bridge_status", text_of(answer_bool(true)));
  add("live_status", sample_live_status());
  add("foreground_process", text_of(answer_optional_text(std::string("aurora"))));
  add("foreground_process", text_of(answer_optional_text(std::nullopt)));
  add("set_hotkeys", zl::hotkey_results_json(sample_hotkeys()));
  // Both commands are given the same two responses, which makes four lines.
  for (auto& response : sample_creator_responses()) {
    const auto json = zl::creator_response_json(response);
    add("creator_apply", json);
    add("creator_request", json);
  }
  // Two statuses for three commands make six lines.
  for (auto& status : sample_creator_statuses()) {
    const auto json = zl::creator_status_json(status);
    add("creator_connect", json);
    add("creator_status", json);
    add("creator_disconnect", json);
  }
  add("launcher_update_ready", text_of(answer_bool(false)));
  return out;
}

}  // namespace

int main() {
  std::set<std::string, std::less<>> table;
  for (const auto& spec : zl::commands::command_table()) table.emplace(spec.name);
  std::set<std::string, std::less<>> sampled;
  int status = 0;
  for (const auto& sample : samples()) {
    // A mismatch sets the exit code but does not stop the loop, so one run reports all of them;
    // the unknown sample is still printed.
    if (!table.contains(sample.command)) {
      std::cerr << "sample of unknown command " << sample.command << "\n";
      status = 1;
    }
    sampled.insert(sample.command);
    // The name is a plain string and needs quoting and escaping, while the answer is already JSON
    // and goes in unchanged. A sample reads {"command":"get_autostart","answer":true}.
    std::cout << R"({"command":)" << zl::json::to_compact(zl::json::Value(sample.command))
              << R"(,"answer":)" << sample.answer << "}\n";
  }
  // The opposite check: the loop above finds samples without a command, this one commands without
  // a sample. Names come out in sorted order because table is a set.
  for (const auto& name : table) {
    if (!sampled.contains(name)) {
      std::cerr << "no sample answer for " << name << "\n";
      status = 1;
    }
  }
  return status;
}
