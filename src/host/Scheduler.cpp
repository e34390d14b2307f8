/*
 * Runs named coroutines and per-frame callbacks against one clock. A new routine is resumed at
 * once; each wait notes in the routine's entry what it waits for, and frame advances the clock,
 * runs the callbacks, then resumes the routines that are due. Entries are reached by index because
 * running code may add more and move them. Destroyed entries stay as empty slots until compact
 * removes them at depth zero. An exception escaping a routine ends that routine alone and is
 * reported.
 */
#include "Scheduler.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "Log.h"

namespace zk {

namespace {

// Float sums of frame times land a hair short of an exact due time.
constexpr double kEpsilon = 1e-9;

std::string describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Scheduler::~Scheduler() {
  for (std::size_t i = 0; i < entries_.size(); ++i) destroyAt(i);
}

void Scheduler::start(const std::string& name, Routine routine) {
  // Ownership passes from the Routine to the entry here; from now on destroyAt frees the
  // coroutine.
  const Routine::Handle handle = routine.release();
  if (!handle) return;
  Entry entry;
  entry.order = nextOrder_++;
  entry.name = name;
  entry.handle = handle;
  entries_.push_back(std::move(entry));
  resumeAt(entries_.size() - 1);
  compact();
}

// Names need not be unique: this stops each routine that bears the name.
void Scheduler::stop(const std::string& name) {
  // A copy: the name given may live in something a destroyed routine owned.
  const std::string target = name;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.handle || entry.stopped || entry.name != target) continue;
    // An active routine is still on the call stack, perhaps stopping itself, so its frame cannot
    // be destroyed yet. The mark makes resumeAt do it once the routine suspends.
    if (entry.active) {
      entry.stopped = true;
    } else {
      destroyAt(i);
    }
  }
  compact();
}

void Scheduler::stopAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.handle || entry.stopped) continue;
    if (entry.active) {
      entry.stopped = true;
    } else {
      destroyAt(i);
    }
  }
  compact();
}

bool Scheduler::isRunning(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.handle && !entry.stopped && entry.name == name;
  });
}

std::size_t Scheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [](const Entry& entry) { return entry.handle && !entry.stopped; }));
}

int Scheduler::addFrameCallback(std::function<void(double dt)> callback) {
  const int id = nextCallbackId_++;
  callbacks_.emplace_back(id, std::make_shared<std::function<void(double)>>(std::move(callback)));
  return id;
}

void Scheduler::removeFrameCallback(int id) {
  std::erase_if(callbacks_, [&](const auto& callback) { return callback.first == id; });
}

void Scheduler::frame(double dt) {
  clock_.advance(dt);
  // While depth_ is above zero, compact leaves the entries alone, so the indices used below stay
  // valid when callbacks or routines start and stop others.
  ++depth_;
  // Callbacks added during this pass first run on the next frame; removed ones stop at once.
  std::vector<int> ids;
  ids.reserve(callbacks_.size());
  for (const auto& callback : callbacks_) ids.push_back(callback.first);
  for (const int id : ids) {
    const auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                                 [&](const auto& callback) { return callback.first == id; });
    if (it == callbacks_.end()) continue;
    // Sharing ownership keeps the function alive if it removes its own callback while running.
    const std::shared_ptr<std::function<void(double)>> callback = it->second;
    try {
      (*callback)(dt);
    } catch (const std::exception& ex) {
      report(std::string("frame callback failed: ") + ex.what());
    } catch (...) {
      report("frame callback failed: unknown error");
    }
  }
  // By index: routines may start others (appended, so they keep start order) or stop any.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.handle || entry.stopped || entry.active) continue;
    bool due = false;
    switch (entry.wait) {
      case Wait::Ready:
        break;
      case Wait::Time:
        // Ten steps of 0.1 add up to 0.9999999999999999, which still meets a due time of 1.0.
        due = clock_.now() + kEpsilon >= entry.due;
        break;
      case Wait::Frame:
        // A routine that asks at frame 7 resumes at frame 8 at the earliest, even if this pass has
        // yet to reach its entry.
        due = clock_.frame() > entry.frameAsked;
        break;
      case Wait::Until: {
        // Moved out while it runs: the condition may start routines and so move the entries.
        std::function<bool()> condition = std::move(entry.condition);
        std::exception_ptr error;
        try {
          due = condition();
        } catch (...) {
          error = std::current_exception();
        }
        // Looked up again, as the condition may have moved the entries; it may also have stopped
        // this very routine.
        Entry& after = entries_[i];
        if (!after.handle || after.stopped) continue;
        if (error) {
          // Copied first, because destroying the routine can run code that moves or changes the
          // entries.
          const std::string name = after.name;
          destroyAt(i);
          report("routine " + name + " failed: " + describe(error));
          continue;
        }
        if (!due) after.condition = std::move(condition);
        break;
      }
    }
    if (due) resumeAt(i);
  }
  --depth_;
  compact();
}

// Gives no value when no routine is left. Waits for a frame or a condition count as 0, as their
// end cannot be foretold: one timer due in 2.5 seconds gives 2.5, but 0 with a frame wait beside
// it.
std::optional<double> Scheduler::nextWakeIn() const {
  std::optional<double> soonest;
  for (const Entry& entry : entries_) {
    if (!entry.handle || entry.stopped) continue;
    const double wait = entry.wait == Wait::Time ? std::max(0.0, entry.due - clock_.now()) : 0.0;
    soonest = soonest ? std::min(*soonest, wait) : wait;
  }
  return soonest;
}

void Scheduler::WaitSeconds::await_suspend(coro::coroutine_handle<> handle) const {
  Entry& entry = scheduler->entryFor(handle);
  entry.wait = Wait::Time;
  entry.due = scheduler->clock_.now() + (seconds > 0 ? seconds : 0.0);
}

void Scheduler::NextFrame::await_suspend(coro::coroutine_handle<> handle) const {
  Entry& entry = scheduler->entryFor(handle);
  entry.wait = Wait::Frame;
  entry.frameAsked = scheduler->clock_.frame();
}

void Scheduler::WaitUntil::await_suspend(coro::coroutine_handle<> handle) const {
  Entry& entry = scheduler->entryFor(handle);
  entry.wait = Wait::Until;
  entry.condition = condition;
}

void Scheduler::resumeAt(std::size_t index) {
  ++depth_;
  Entry& entry = entries_[index];
  // Reset before resuming, since the routine's next wait fills in these fields during resume().
  entry.wait = Wait::Ready;
  entry.active = true;
  const Routine::Handle handle = entry.handle;
  handle.resume();
  // The old reference may dangle if the routine started others, but the index still holds.
  Entry& after = entries_[index];
  after.active = false;
  if (handle.done()) {
    // The error lives in the coroutine's promise, so it is taken out before the frame is
    // destroyed.
    const std::exception_ptr error = handle.promise().error;
    const std::string name = after.name;
    destroyAt(index);
    if (error) report("routine " + name + " failed: " + describe(error));
  } else if (after.stopped) {
    destroyAt(index);
  }
  --depth_;
}

Scheduler::Entry& Scheduler::entryFor(coro::coroutine_handle<> handle) {
  for (Entry& entry : entries_) {
    if (entry.handle && entry.handle.address() == handle.address()) return entry;
  }
  // Thrown into the routine at its wait, so it fails like any other error in it.
  throw std::logic_error("waiting on a scheduler that did not start this routine");
}

void Scheduler::destroyAt(std::size_t index) {
  Entry& entry = entries_[index];
  const Routine::Handle handle = entry.handle;
  // Cleared before the destructors run, so a call back into the scheduler finds this entry already
  // gone and cannot destroy it twice.
  entry.handle = {};
  entry.stopped = true;
  // Destroyed last: the frame's and the condition's destructors may call back into us.
  const std::function<bool()> condition = std::move(entry.condition);
  if (handle) handle.destroy();
}

void Scheduler::report(const std::string& message) {
  if (log_ != nullptr) {
    log_->line(message);
  } else {
    std::cerr << message << '\n';
  }
}

void Scheduler::compact() {
  // Erasing shifts indices that outer loops still use, so only a call made outside them may do it.
  if (depth_ != 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
}

}  // namespace zk
