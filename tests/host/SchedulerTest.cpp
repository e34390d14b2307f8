/*
 * Steps a scheduler by hand through frames of chosen length and checks when coroutines resume, in
 * what order, and how stopping, failing and destruction end them. Starting a routine runs it to
 * its first wait. Each frame then advances the clock, runs the frame callbacks and resumes the
 * routines that are due, in start order. The helper routines report through a trace, a flag or a
 * frame number owned by the test, which must outlive them.
 */
#include "host/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Log.h"

namespace zk {
namespace {

using ::testing::ElementsAre;

using Trace = std::vector<std::string>;

// The tag is taken by value because a coroutine keeps its parameters in its frame: a reference to
// the caller's temporary string would dangle after the first wait.
Routine afterSeconds(Scheduler& s, Trace& trace, std::string tag, double seconds) {
  trace.push_back(tag + " start");
  co_await s.waitSeconds(seconds);
  trace.push_back(tag + " done");
}

Routine afterNextFrame(Scheduler& s, Trace& trace, std::string tag) {
  trace.push_back(tag + " start");
  co_await s.nextFrame();
  trace.push_back(tag + " done");
}

// The frame number is written only after the wait, so the caller's starting value shows that the
// routine has not resumed.
Routine untilHolds(Scheduler& s, const bool& flag, std::uint64_t& resumedOnFrame) {
  co_await s.waitUntil([&flag] { return flag; });
  resumedOnFrame = s.clock().frame();
}

// Stops a routine of another name when its wait is over.
Routine stopperOf(Scheduler& s, Trace& trace, std::string victim, double seconds) {
  co_await s.waitSeconds(seconds);
  trace.push_back("stopping " + victim);
  s.stop(victim);
}

Routine twoSteps(Scheduler& s, Trace& trace, std::string tag) {
  co_await s.waitSeconds(1);
  trace.push_back(tag + " step 1");
  co_await s.waitSeconds(1);
  trace.push_back(tag + " step 2");
}

// With zero seconds it throws before any wait, while start is still running it. Otherwise it
// throws on being resumed within a frame.
Routine thrower(Scheduler& s, double seconds) {
  if (seconds > 0) co_await s.waitSeconds(seconds);
  throw std::runtime_error("bad thing");
}

// Kept as a local of a coroutine, it sets its flag when the coroutine frame is destroyed, even if
// the body never got past its wait.
struct SetOnDestroy {
  bool* flag;
  ~SetOnDestroy() { *flag = true; }
};

Routine guarded(Scheduler& s, bool& destroyed, Trace& trace) {
  SetOnDestroy guard{&destroyed};
  co_await s.waitSeconds(10);
  trace.push_back("guarded done");
}

class SchedulerTest : public ::testing::Test {
 protected:
  Clock clock;
  Log log;
  // Declared after the clock and log it is given: members are destroyed in reverse order, so both
  // outlast it.
  Scheduler s{clock, &log};
  Trace trace;
};

TEST_F(SchedulerTest, StartRunsTheRoutineToItsFirstWait) {
  s.start("a", afterSeconds(s, trace, "a", 1));
  EXPECT_THAT(trace, ElementsAre("a start"));
  EXPECT_TRUE(s.isRunning("a"));
  EXPECT_EQ(s.runningCount(), 1u);
}

TEST_F(SchedulerTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
  s.start("c", afterSeconds(s, trace, "c", 1.5));
  s.frame(0.5);
  // Due earlier than c, but started later: start order decides within a frame.
  s.start("a", afterSeconds(s, trace, "a", 0.2));
  s.start("b", afterSeconds(s, trace, "b", 1.0));
  trace.clear();
  // The clock goes from 0.5 to 1.5. Routine a fell due at 0.7, b and c at 1.5, so this one frame
  // resumes all three.
  s.frame(1.0);
  EXPECT_THAT(trace, ElementsAre("c done", "a done", "b done"));
  EXPECT_EQ(s.runningCount(), 0u);
}

TEST_F(SchedulerTest, TimedWaitEndsOnTheFirstFrameAtItsDueTimeDespiteFloatSums) {
  s.start("a", afterSeconds(s, trace, "a", 1.0));
  for (int i = 0; i < 9; ++i) s.frame(0.1);
  EXPECT_TRUE(s.isRunning("a"));
  s.frame(0.1);  // ten tenths sum to a hair below 1.0
  EXPECT_FALSE(s.isRunning("a"));
  // Ten frames and not eleven: comparing the summed time exactly with 1.0 would hold the routine
  // for one frame more.
  EXPECT_EQ(clock.frame(), 10u);
}

TEST_F(SchedulerTest, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
  bool flag = false;
  std::uint64_t resumedOn = 0;
  int frames = 0;
  // Callbacks run before routines are resumed, so the flag set in the third frame is seen in that
  // same frame.
  s.addFrameCallback([&](double) {
    if (++frames == 3) flag = true;
  });
  s.start("u", untilHolds(s, flag, resumedOn));
  s.frame(0.1);
  s.frame(0.1);
  EXPECT_EQ(resumedOn, 0u);
  EXPECT_TRUE(s.isRunning("u"));
  s.frame(0.1);
  EXPECT_EQ(resumedOn, 3u);
  EXPECT_FALSE(s.isRunning("u"));
}

TEST_F(SchedulerTest, WaitUntilSeesAConditionSetByAnEarlierRoutineInTheSameFrame) {
  bool flag = false;
  std::uint64_t resumedOn = 0;
  // The lambda takes its references as parameters instead of capturing them. Captures live in the
  // temporary lambda object, which is gone after this statement, while parameters stay in the
  // coroutine frame.
  s.start("setter", [](Scheduler& s, bool& flag) -> Routine {
    co_await s.waitSeconds(1);
    flag = true;
  }(s, flag));
  s.start("u", untilHolds(s, flag, resumedOn));
  s.frame(1);
  EXPECT_EQ(resumedOn, 1u);
}

TEST_F(SchedulerTest, WaitUntilThatAlreadyHoldsDoesNotWait) {
  bool flag = true;
  // Starts at 99 so that the 0 expected below must have been written by the routine itself, before
  // any frame has run.
  std::uint64_t resumedOn = 99;
  s.start("u", untilHolds(s, flag, resumedOn));
  EXPECT_EQ(resumedOn, 0u);
  EXPECT_EQ(s.runningCount(), 0u);
}

TEST_F(SchedulerTest, NextFrameResumesOnTheFollowingFrameOnly) {
  s.start("n", afterNextFrame(s, trace, "n"));
  EXPECT_EQ(s.nextWakeIn(), 0.0);
  // A frame of zero length is enough, since this wait counts frames and not time.
  s.frame(0);
  EXPECT_THAT(trace, ElementsAre("n start", "n done"));
}

TEST_F(SchedulerTest, RoutineStartedDuringAFrameRunsAtOnceButWaitsForItsOwnDue) {
  s.start("parent", [](Scheduler& s, Trace& trace) -> Routine {
    co_await s.waitSeconds(1);
    s.start("child", afterNextFrame(s, trace, "child"));
    s.start("zero", afterSeconds(s, trace, "zero", 0));
    trace.push_back("parent done");
  }(s, trace));
  s.frame(1);
  // The zero wait is due in this same pass; the next-frame wait is not.
  EXPECT_THAT(trace, ElementsAre("child start", "zero start", "parent done", "zero done"));
  trace.clear();
  s.frame(0.1);
  EXPECT_THAT(trace, ElementsAre("child done"));
}

TEST_F(SchedulerTest, StoppedRoutineNeverResumesAndItsFrameIsDestroyed) {
  bool destroyed = false;
  s.start("g", guarded(s, destroyed, trace));
  // Names need not be unique: the stop below ends both routines called g. The guard's flag is
  // checked before the next frame, which shows that the coroutine frame is destroyed by the stop
  // itself.
  s.start("g", afterSeconds(s, trace, "second g", 1));
  s.start("other", afterSeconds(s, trace, "other", 1));
  s.stop("g");
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(s.isRunning("g"));
  s.frame(20);
  EXPECT_THAT(trace, ElementsAre("second g start", "other start", "other done"));
}

TEST_F(SchedulerTest, StopFromAnotherRoutineInTheSameFrame) {
  // "second" is due in the frame its stopper runs in, after it in start order: it must not
  // resume. "third" has resumed before its stopper runs, so it loses only its next step.
  s.start("first", stopperOf(s, trace, "second", 1));
  s.start("second", afterSeconds(s, trace, "second", 1));
  s.start("third", twoSteps(s, trace, "third"));
  s.start("fourth", stopperOf(s, trace, "third", 1));
  trace.clear();
  s.frame(1);
  EXPECT_THAT(trace, ElementsAre("stopping second", "third step 1", "stopping third"));
  // Reaches time 2, when the second step of "third" would have been due. The trace stays as it
  // was.
  s.frame(1);
  EXPECT_THAT(trace, ElementsAre("stopping second", "third step 1", "stopping third"));
  EXPECT_EQ(s.runningCount(), 0u);
}

TEST_F(SchedulerTest, RoutineStoppingItselfEndsAtItsNextWait) {
  bool destroyed = false;
  s.start("self", [](Scheduler& s, Trace& trace, bool& destroyed) -> Routine {
    SetOnDestroy guard{&destroyed};
    co_await s.waitSeconds(1);
    // Stopping does not cut the running body short. The push that follows still happens, and the
    // routine is destroyed when it reaches its next wait, within the same frame.
    s.stop("self");
    trace.push_back("after stop");
    co_await s.nextFrame();
    trace.push_back("never");
  }(s, trace, destroyed));
  s.frame(1);
  EXPECT_THAT(trace, ElementsAre("after stop"));
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(s.isRunning("self"));
  s.frame(1);
  EXPECT_THAT(trace, ElementsAre("after stop"));
}

TEST_F(SchedulerTest, StopFromAFrameCallbackPreventsTheResume) {
  s.start("a", afterSeconds(s, trace, "a", 1));
  s.addFrameCallback([&](double) { s.stop("a"); });
  s.frame(1);
  EXPECT_THAT(trace, ElementsAre("a start"));
}

TEST_F(SchedulerTest, FailingRoutinesAreLoggedAndDroppedWhileOthersGoOn) {
  s.start("early", thrower(s, 0));
  s.start("late", thrower(s, 1));
  s.start("fine", afterSeconds(s, trace, "fine", 1));
  bool flag = false;
  s.start("cond", [](Scheduler& s, bool& flag) -> Routine {
    // An exception from a condition counts as a failure of the waiting routine. The flag is false
    // at first, so the check made on starting passes quietly and the throw comes during the frame.
    co_await s.waitUntil([&flag]() -> bool {
      if (flag) throw std::runtime_error("condition broke");
      return false;
    });
  }(s, flag));
  EXPECT_THAT(log.lines(), ElementsAre("routine early failed: bad thing"));
  flag = true;
  s.frame(1);
  EXPECT_THAT(log.lines(),
              ElementsAre("routine early failed: bad thing", "routine late failed: bad thing",
                          "routine cond failed: condition broke"));
  EXPECT_THAT(trace, ElementsAre("fine start", "fine done"));
  EXPECT_EQ(s.runningCount(), 0u);
}

TEST_F(SchedulerTest, FailingFrameCallbackIsLoggedAndTheFrameGoesOn) {
  s.addFrameCallback([](double) { throw std::runtime_error("oops"); });
  s.start("a", afterSeconds(s, trace, "a", 1));
  s.frame(1);
  EXPECT_TRUE(log.contains("frame callback failed: oops"));
  EXPECT_THAT(trace, ElementsAre("a start", "a done"));
}

TEST_F(SchedulerTest, FrameCallbacksCanBeRemovedEvenFromWithin) {
  int calls = 0;
  // Declared ahead of the callback, which captures it by reference, because the id is known only
  // once addFrameCallback has returned.
  int id = 0;
  id = s.addFrameCallback([&](double dt) {
    EXPECT_EQ(dt, 0.25);
    if (++calls == 2) s.removeFrameCallback(id);
  });
  // The second call removes the callback while it is running, so frames three and four no longer
  // reach it.
  for (int i = 0; i < 4; ++i) s.frame(0.25);
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, WaitingOnAnotherSchedulerFailsTheRoutine) {
  Clock otherClock;
  Scheduler other(otherClock);
  // The routine is started on one scheduler but awaits a wait made by another. It fails during
  // start, before any frame.
  s.start("stray", [](Scheduler& wrong) -> Routine { co_await wrong.waitSeconds(1); }(other));
  EXPECT_TRUE(log.contains("routine stray failed:"));
  EXPECT_EQ(s.runningCount(), 0u);
}

TEST_F(SchedulerTest, NextWakeInLetsAHeadlessRunJumpFromWaitToWait) {
  EXPECT_FALSE(s.nextWakeIn().has_value());
  s.start("chain", [](Scheduler& s, Trace& trace) -> Routine {
    co_await s.waitSeconds(2.0);
    trace.push_back("two");
    co_await s.waitSeconds(3.5);
    trace.push_back("five and a half");
  }(s, trace));
  s.start("short", afterSeconds(s, trace, "short", 0.75));
  EXPECT_EQ(s.nextWakeIn(), 0.75);
  int frames = 0;
  // The loop tests whether a wait exists, not its value, so a wait of 0.0 would still run a frame.
  // Here the jumps are 0.75, 1.25 and 3.5, which end at 5.5 after three frames.
  while (const std::optional<double> wait = s.nextWakeIn()) {
    s.frame(*wait);
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_DOUBLE_EQ(clock.now(), 5.5);
  EXPECT_THAT(trace, ElementsAre("short start", "short done", "two", "five and a half"));
}

TEST_F(SchedulerTest, NextWakeInIsZeroForFrameAndConditionWaits) {
  bool flag = false;
  std::uint64_t resumedOn = 0;
  s.start("later", afterSeconds(s, trace, "later", 4));
  s.start("u", untilHolds(s, flag, resumedOn));
  // A condition may come true in any frame, so no time can be skipped while "u" waits. Once it is
  // stopped, only the timed wait of 4 seconds counts.
  EXPECT_EQ(s.nextWakeIn(), 0.0);
  s.stop("u");
  EXPECT_EQ(s.nextWakeIn(), 4.0);
}

TEST(SchedulerLifetimeTest, DestructorDestroysWaitingRoutines) {
  bool destroyed = false;
  Trace trace;
  {
    Clock clock;
    Scheduler s(clock);
    s.start("g", guarded(s, destroyed, trace));
  }
  EXPECT_TRUE(destroyed);
  // The routine was destroyed and not resumed: its guard ran, but the line after its wait did not.
  EXPECT_TRUE(trace.empty());
}

TEST(SchedulerLifetimeTest, RoutineThatIsNeverStartedIsFreedWithItsHandle) {
  auto held = std::make_shared<int>(1);
  const std::weak_ptr<int> watch = held;
  {
    // The pointer moves into the coroutine's own copy of the parameter, so it lives as long as the
    // coroutine frame, which goes when r leaves the scope.
    Routine r = [](std::shared_ptr<int>) -> Routine { co_return; }(std::move(held));
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace zk
