#pragma once
// The async runtime: a worker pool for task commands and download segments
// (standalone Asio; timers and sockets bind to its io_context), a separate
// blocking pool for long blocking jobs, and timers.
//
// Waiting inside a task: a task that waits for other tasks (a download
// waiting for its segments) must wait through join / wait_all /
// block_in_place. On a worker thread these put a stand-in thread into the
// pool for as long as the wait lasts, so waiting tasks can never use up the
// pool and the tasks they wait for always find a thread.
//
// Every member function is safe from any thread. Exceptions thrown by a task
// are caught and reported on stderr; tasks report failures as values.

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace zl::core {

struct RuntimeOptions {
  std::size_t worker_threads = 2;
  // The blocking pool starts a thread for each job that finds no idle one,
  // up to this many; further jobs wait in order.
  std::size_t max_blocking_threads = 64;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();  // shutdown()
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Starts `task` (a callable, move-only allowed) on the worker pool.
  template <class F>
  void spawn(F&& task);
  // As spawn, with a future of the task's result.
  template <class F>
  auto spawn_future(F&& task) -> std::future<std::invoke_result_t<std::decay_t<F>&>>;

  // Starts `job` on the blocking pool.
  template <class F>
  void spawn_blocking(F&& job);
  template <class F>
  auto spawn_blocking_future(F&& job) -> std::future<std::invoke_result_t<std::decay_t<F>&>>;

  // Runs `fn` after `delay` on the worker pool.
  template <class F>
  void run_after(std::chrono::steady_clock::duration delay, F&& fn);

  // Runs the blocking call `wait` here; called on a worker thread, a
  // stand-in thread serves the pool until `wait` returns.
  template <class F>
  decltype(auto) block_in_place(F&& wait);

  // Waits for one future and answers its value (block_in_place rules).
  template <class T>
  T join(std::future<T> future);
  // Waits until every future is ready (block_in_place rules).
  template <class T>
  void wait_all(std::vector<std::future<T>>& futures);

  // The worker pool's io_context, for timers and sockets.
  asio::io_context& io_context() { return io_; }

  // True on a worker thread (or a stand-in) of this runtime.
  bool on_worker_thread() const;

  // Cancels the pending timers, lets the pools run every task and job
  // already queued (and what those queue while they run; anything queued
  // after that is dropped, its future broken) and
  // returns when every thread is joined. Idempotent; never call it from a
  // thread of this runtime.
  void shutdown();

 private:
  // A type-erased move-only job.
  class Job {
   public:
    template <class F>
    explicit Job(F&& fn) : impl_(std::make_unique<Impl<std::decay_t<F>>>(std::forward<F>(fn))) {}
    void operator()() { impl_->run(); }

   private:
    struct Base {
      virtual ~Base() = default;
      virtual void run() = 0;
    };
    template <class F>
    struct Impl final : Base {
      explicit Impl(F&& f) : fn(std::move(f)) {}
      explicit Impl(const F& f) : fn(f) {}
      void run() override { fn(); }
      F fn;
    };
    std::unique_ptr<Base> impl_;
  };

  struct StandIn {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
  };

  static void run_guarded(Job& job) noexcept;
  void post_job(Job job);
  void post_blocking(Job job);
  void track_timer(const std::shared_ptr<asio::steady_timer>& timer);
  void worker_loop();
  void blocking_loop();
  std::list<StandIn>::iterator add_stand_in();
  void release_stand_in(std::list<StandIn>::iterator stand_in);
  void reap_stand_ins_locked();

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::vector<std::thread> workers_;
  std::atomic<bool> workers_stopped_{false};

  std::mutex timer_mutex_;
  std::vector<std::weak_ptr<asio::steady_timer>> timers_;

  std::mutex stand_in_mutex_;
  std::list<StandIn> stand_ins_;

  std::mutex blocking_mutex_;
  std::condition_variable blocking_ready_;
  std::deque<Job> blocking_queue_;
  std::vector<std::thread> blocking_threads_;
  std::size_t blocking_idle_ = 0;
  std::size_t max_blocking_threads_;
  bool stopping_ = false;
};

// The process-wide runtime, created on first use with one worker per
// hardware thread (at least two).
Runtime& runtime();

}  // namespace zl::core

#include "core/runtime.inl"
