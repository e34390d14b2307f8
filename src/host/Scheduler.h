#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Clock.h"
#include "Coroutine.h"

namespace zk {

class Log;
class Scheduler;

// The return type of a waiting routine: a coroutine that co_awaits the scheduler's waits.
// It does nothing until handed to Scheduler::start, which runs it to its first wait.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Frame callbacks and waiting routines on one thread. Routines due at the same moment resume
// in the order they were started; a routine stopped by name is destroyed and never resumes.
class Scheduler {
 public:
  explicit Scheduler(Clock& clock, Log* log = nullptr) : clock_(clock), log_(log) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine at once up to its first wait. Names need not be unique.
  void start(const std::string& name, Routine routine);
  // Stops every routine of that name (also one that is running now: it is destroyed at its
  // next wait).
  void stop(const std::string& name);
  void stopAll();
  bool isRunning(const std::string& name) const;
  std::size_t runningCount() const;

  int addFrameCallback(std::function<void(double dt)> callback);
  void removeFrameCallback(int id);

  // One frame: the clock advances by dt, frame callbacks run, then every routine whose wait
  // is over resumes, in start order.
  void frame(double dt);
  // Seconds until the earliest timed wait ends (0 when a routine waits for a frame or a
  // condition); none when no routine waits.
  std::optional<double> nextWakeIn() const;

  const Clock& clock() const { return clock_; }

  struct WaitSeconds {
    Scheduler* scheduler;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const noexcept {}
  };
  struct NextFrame {
    Scheduler* scheduler;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const noexcept {}
  };
  struct WaitUntil {
    Scheduler* scheduler;
    std::function<bool()> condition;
    // A condition that already holds does not wait.
    bool await_ready() const { return condition(); }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const noexcept {}
  };
  // co_await scheduler.waitSeconds(1.2): resumes on the first frame at or after now + s.
  WaitSeconds waitSeconds(double seconds) { return {this, seconds}; }
  NextFrame nextFrame() { return {this}; }
  // Resumes on the first frame on which the condition holds.
  WaitUntil waitUntil(std::function<bool()> condition) { return {this, std::move(condition)}; }

 private:
  enum class Wait { Ready, Time, Frame, Until };
  struct Entry {
    std::uint64_t order;
    std::string name;
    Routine::Handle handle;
    Wait wait = Wait::Ready;
    double due = 0;
    std::uint64_t frameAsked = 0;
    std::function<bool()> condition;
    bool stopped = false;
    bool active = false;  // its code is on the stack now: destroyed when it next waits
  };
  // Resumes the routine at that index and settles it: finished, failed or stopped.
  void resumeAt(std::size_t index);
  Entry& entryFor(coro::coroutine_handle<> handle);
  void destroyAt(std::size_t index);
  void report(const std::string& message);
  // Drops finished entries, only when no pass or resume is under way.
  void compact();

  Clock& clock_;
  Log* log_;
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
  int depth_ = 0;
  std::vector<std::pair<int, std::shared_ptr<std::function<void(double)>>>> callbacks_;
  int nextCallbackId_ = 1;
};

}  // namespace zk
