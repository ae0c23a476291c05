#pragma once
// Template bodies of runtime.hpp.

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

namespace zl::core {

template <class F>
void Runtime::spawn(F&& task) {
  post_job(Job(std::forward<F>(task)));
}

template <class F>
auto Runtime::spawn_future(F&& task) -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  std::packaged_task<R()> packaged(std::forward<F>(task));
  auto future = packaged.get_future();
  post_job(Job(std::move(packaged)));
  return future;
}

template <class F>
void Runtime::spawn_blocking(F&& job) {
  post_blocking(Job(std::forward<F>(job)));
}

template <class F>
auto Runtime::spawn_blocking_future(F&& job)
    -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  std::packaged_task<R()> packaged(std::forward<F>(job));
  auto future = packaged.get_future();
  post_blocking(Job(std::move(packaged)));
  return future;
}

template <class F>
void Runtime::run_after(std::chrono::steady_clock::duration delay, F&& fn) {
  if (workers_stopped_.load()) return;
  auto timer = std::make_shared<asio::steady_timer>(io_, delay);
  auto job = std::make_shared<Job>(std::forward<F>(fn));
  track_timer(timer);
  timer->async_wait([timer, job](const std::error_code& error) {
    if (!error) run_guarded(*job);
  });
}

template <class F>
decltype(auto) Runtime::block_in_place(F&& wait) {
  if (!on_worker_thread()) return std::forward<F>(wait)();
  struct Release {
    Runtime* runtime;
    std::list<StandIn>::iterator stand_in;
    ~Release() { runtime->release_stand_in(stand_in); }
  } release{this, add_stand_in()};
  return std::forward<F>(wait)();
}

template <class T>
T Runtime::join(std::future<T> future) {
  block_in_place([&future] { future.wait(); });
  return future.get();
}

template <class T>
void Runtime::wait_all(std::vector<std::future<T>>& futures) {
  block_in_place([&futures] {
    for (auto& future : futures) future.wait();
  });
}

}  // namespace zl::core
