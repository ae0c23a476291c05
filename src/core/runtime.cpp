#include "core/runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace zl::core {
namespace {

// The runtime whose worker (or stand-in) the current thread is, if any.
thread_local const Runtime* current_worker_of = nullptr;

// How often an idle stand-in looks whether its wait has ended. A task wakes it at once; with
// none, a stand-in whose wait is over ends within this time (meanwhile it serves the pool as
// a worker would). Long, as a download keeps nine of them for its whole run.
constexpr auto kStandInPoll = std::chrono::seconds(1);

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : work_(asio::make_work_guard(io_)),
      max_blocking_threads_(std::max<std::size_t>(1, options.max_blocking_threads)) {
  const std::size_t count = std::max<std::size_t>(1, options.worker_threads);
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { worker_loop(); });
}

Runtime::~Runtime() { shutdown(); }

void Runtime::run_guarded(Job& job) noexcept {
  try {
    job();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "runtime: a task failed: %s\n", error.what());
  } catch (...) {
    std::fputs("runtime: a task failed\n", stderr);
  }
}

void Runtime::post_job(Job job) {
  if (workers_stopped_.load()) return;  // dropped: its future is broken
  asio::post(io_, [job = std::move(job)]() mutable { run_guarded(job); });
}

void Runtime::post_blocking(Job job) {
  std::lock_guard lock(blocking_mutex_);
  if (stopping_) return;
  blocking_queue_.push_back(std::move(job));
  if (blocking_queue_.size() > blocking_idle_ && blocking_threads_.size() < max_blocking_threads_) {
    blocking_threads_.emplace_back([this] { blocking_loop(); });
  }
  blocking_ready_.notify_one();
}

void Runtime::track_timer(const std::shared_ptr<asio::steady_timer>& timer) {
  std::lock_guard lock(timer_mutex_);
  std::erase_if(timers_, [](const auto& weak) { return weak.expired(); });
  timers_.push_back(timer);
}

void Runtime::worker_loop() {
  current_worker_of = this;
  io_.run();
}

void Runtime::blocking_loop() {
  std::unique_lock lock(blocking_mutex_);
  for (;;) {
    ++blocking_idle_;
    blocking_ready_.wait(lock, [this] { return stopping_ || !blocking_queue_.empty(); });
    --blocking_idle_;
    if (blocking_queue_.empty()) return;  // stopping, and nothing left to run
    Job job = std::move(blocking_queue_.front());
    blocking_queue_.pop_front();
    lock.unlock();
    run_guarded(job);
    lock.lock();
  }
}

bool Runtime::on_worker_thread() const { return current_worker_of == this; }

std::list<Runtime::StandIn>::iterator Runtime::add_stand_in() {
  std::lock_guard lock(stand_in_mutex_);
  reap_stand_ins_locked();
  auto stand_in = stand_ins_.emplace(stand_ins_.end());
  stand_in->thread =
      std::thread([this, released = stand_in->released, finished = stand_in->finished] {
        current_worker_of = this;
        while (!released->load()) {
          if (io_.run_one_for(kStandInPoll) == 0 && io_.stopped()) break;
        }
        finished->store(true);
      });
  return stand_in;
}

void Runtime::release_stand_in(std::list<StandIn>::iterator stand_in) {
  // The stand-in may still be running a task it took; it is joined later.
  stand_in->released->store(true);
}

void Runtime::reap_stand_ins_locked() {
  for (auto it = stand_ins_.begin(); it != stand_ins_.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = stand_ins_.erase(it);
    } else {
      ++it;
    }
  }
}

void Runtime::shutdown() {
  {
    std::lock_guard lock(timer_mutex_);
    for (auto& weak : timers_) {
      if (auto timer = weak.lock()) asio::post(io_, [timer] { timer->cancel(); });
    }
    timers_.clear();
  }
  work_.reset();
  for (auto& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  workers_.clear();
  workers_stopped_.store(true);
  for (;;) {
    std::list<StandIn> finishing;
    {
      std::lock_guard lock(stand_in_mutex_);
      finishing.swap(stand_ins_);
    }
    if (finishing.empty()) break;
    for (auto& stand_in : finishing) {
      stand_in.released->store(true);
      stand_in.thread.join();
    }
  }
  std::vector<std::thread> blocking;
  {
    std::lock_guard lock(blocking_mutex_);
    stopping_ = true;
    blocking.swap(blocking_threads_);
  }
  blocking_ready_.notify_all();
  for (auto& thread : blocking) thread.join();
}

Runtime& runtime() {
  static auto* const instance = new Runtime(RuntimeOptions{
      .worker_threads = std::max(2u, std::thread::hardware_concurrency()),
      .max_blocking_threads = 64,
  });
  return *instance;
}

}  // namespace zl::core
