// Built on its own, with libc++ and the experimental coroutine path forced, to show that the
// fallback of host/Coroutine.h compiles cleanly: every kind of wait a routine of the game
// uses, and the scheduler that runs them.
#include "host/Clock.h"
#include "host/Scheduler.h"

namespace zk {

Routine everyWait(Scheduler& scheduler, int& steps) {
  co_await scheduler.waitSeconds(1.2);
  ++steps;
  co_await scheduler.nextFrame();
  ++steps;
  co_await scheduler.waitUntil([&steps] { return steps >= 2; });
  ++steps;
}

int runsEveryWait() {
  Clock clock;
  Scheduler scheduler(clock);
  int steps = 0;
  scheduler.start("waits", everyWait(scheduler, steps));
  for (int frame = 0; frame < 4; ++frame) scheduler.frame(1.0);
  return steps;
}

}  // namespace zk
