/*
 * Drives the wait that holds back a follow-up action until the asked pages have finished their
 * saves. A rig gives the wait two callbacks, one that asks a page and one that starts the timer,
 * and keeps what they receive, so a test can fire answers, window closings and the limit by hand
 * without real time passing. The tests then check at which step the follow-up ran and that it ran
 * once.
 */
#include "shell/page_save_wait.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zl::shell {
namespace {

using namespace std::chrono_literals;

// The asked pages' answers and the timer are held until a step of the case lets them go.
struct Rig {
  std::map<std::string, std::function<void()>> answers;
  std::vector<std::string> asked;
  std::function<void()> limit;
  std::chrono::milliseconds limit_delay{0};
  std::vector<std::string> answer_at_once;  // pages that answer while they are asked
  PageSaveWait wait{[this](const std::string& label, std::function<void()> answered) {
                      asked.push_back(label);
                      // Such an answer arrives while finish_saves is still running: with main and
                      // mini asked, main's early answer must not end the wait before mini has
                      // answered too.
                      if (std::find(answer_at_once.begin(), answer_at_once.end(), label) !=
                          answer_at_once.end()) {
                        answered();
                        return;
                      }
                      answers[label] = std::move(answered);
                    },
                    [this](std::chrono::milliseconds delay, std::function<void()> fire) {
                      limit_delay = delay;
                      limit = std::move(fire);
                    },
                    2500ms};

  // The prefix is cut off to get the label: 7 characters for `answer `, 5 for `gone `. Answering
  // for a page that was not asked makes at() throw.
  void step(const std::string& what) {
    if (what == "limit") {
      if (limit) limit();
    } else if (what.rfind("answer ", 0) == 0) {
      answers.at(what.substr(7))();
    } else if (what.rfind("gone ", 0) == 0) {
      wait.window_gone(what.substr(5));
    }
  }
};

TEST(PageSaveWait, goes_on_once_every_page_answered_or_went_or_the_limit_passed) {
  struct Row {
    const char* name;
    std::vector<std::string> labels;
    std::vector<std::string> answer_at_once;
    std::vector<std::string> steps;
    int runs_after_step;  // the step (counted from 1) during which `then` ran; 0: at once
  };
  const Row rows[] = {
      {"the only page answers", {"main"}, {}, {"answer main", "limit"}, 1},
      {"both pages answer", {"main", "mini"}, {}, {"answer mini", "answer main", "limit"}, 2},
      {"no answer within the limit", {"main"}, {}, {"limit", "answer main"}, 1},
      {"one of two never answers", {"main", "mini"}, {}, {"answer main", "limit"}, 2},
      {"the window is already gone", {"main"}, {}, {"gone main", "limit"}, 1},
      {"one answers, the other's window goes",
       {"main", "mini"},
       {},
       {"answer main", "gone mini"},
       2},
      {"another window going changes nothing", {"main"}, {}, {"gone mini", "answer main"}, 2},
      {"a page that answers while asked", {"main", "mini"}, {"main"}, {"answer mini"}, 1},
      {"every page answers while asked", {"main"}, {"main"}, {"limit"}, 0},
      {"no pages at all", {}, {}, {"limit"}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    rig.answer_at_once = row.answer_at_once;
    int runs = 0;
    int ran_after = -1;
    std::size_t taken = 0;
    rig.wait.finish_saves(row.labels, [&] {
      ++runs;
      ran_after = static_cast<int>(taken);
    });
    for (const auto& step : row.steps) {
      // Counted before the step runs, so `then` sees the number of the step that set it off: after
      // two answers it records 2, and the limit that follows must leave runs at 1.
      ++taken;
      rig.step(step);
    }
    EXPECT_EQ(ran_after, row.runs_after_step);
    EXPECT_EQ(runs, row.runs_after_step < 0 ? 0 : 1);
    // The timer is expected even when every page answered at once; the row without pages leaves it
    // open.
    if (!row.labels.empty()) {
      EXPECT_EQ(rig.limit_delay, 2500ms);
    }
  }
}

// Two waits at once (the mini window closing while the application exits) end each on its own.
TEST(PageSaveWait, waits_at_once_each_hold_for_their_own_pages) {
  Rig rig;
  std::vector<std::string> ended;
  rig.wait.finish_saves({"mini"}, [&] { ended.push_back("mini closes"); });
  // Copied before the second wait asks mini again and replaces the stored callback.
  auto mini_answer = rig.answers.at("mini");
  rig.wait.finish_saves({"main", "mini"}, [&] { ended.push_back("exit"); });
  rig.step("answer main");
  EXPECT_TRUE(ended.empty());
  // One closing ends mini's part in both waits, which finish in the order they began.
  rig.wait.window_gone("mini");
  EXPECT_EQ(ended, (std::vector<std::string>{"mini closes", "exit"}));
  mini_answer();  // a late answer runs nothing again
  EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace zl::shell
