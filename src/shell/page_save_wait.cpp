#include "shell/page_save_wait.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace zl::shell {

// One wait: the pages not heard from yet, and what runs when it ends.
struct PageSaveWait::Round {
  std::set<std::string> waiting;
  std::function<void()> then;
  bool done = false;

  void settle(const std::string& label) {
    waiting.erase(label);
    if (waiting.empty()) end();
  }
  void end() {
    if (done) return;
    done = true;
    auto run = std::move(then);
    then = nullptr;
    if (run) run();
  }
};

PageSaveWait::PageSaveWait(Ask ask, Timer timer, std::chrono::milliseconds limit)
    : ask_(std::move(ask)), timer_(std::move(timer)), limit_(limit) {}

PageSaveWait::~PageSaveWait() = default;

void PageSaveWait::finish_saves(const std::vector<std::string>& labels,
                                std::function<void()> then) {
  forget_finished();
  auto round = std::make_shared<Round>();
  round->waiting.insert(labels.begin(), labels.end());
  round->then = std::move(then);
  if (round->waiting.empty()) {
    round->end();
    return;
  }
  rounds_.push_back(round);
  timer_(limit_, [round] { round->end(); });
  // A page may answer at once, even before the others are asked: the round is complete first.
  for (const auto& label : std::set<std::string>(round->waiting)) {
    if (round->done) break;
    ask_(label, [round, label] {
      if (!round->done) round->settle(label);
    });
  }
}

void PageSaveWait::window_gone(const std::string& label) {
  // Copied: a round that ends may start the next wait, which adds to the list.
  auto rounds = rounds_;
  for (const auto& weak : rounds) {
    if (auto round = weak.lock(); round && !round->done && round->waiting.count(label) != 0)
      round->settle(label);
  }
  forget_finished();
}

void PageSaveWait::forget_finished() {
  rounds_.erase(std::remove_if(rounds_.begin(), rounds_.end(),
                               [](const std::weak_ptr<Round>& weak) {
                                 auto round = weak.lock();
                                 return !round || round->done;
                               }),
                rounds_.end());
}

}  // namespace zl::shell
