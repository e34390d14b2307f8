/*
 * Composes the text that tells why a simulated game stopped. The more specific functions put their
 * own wording in front and pass it on to the plain one, which appends the replay details and
 * stores the whole in the result.
 */
#include "sim/SimFailure.h"

#include "dealing/GameAction.h"
#include "sim/SimRunner.h"

namespace zk {

// Starts with a space so that it can follow any reason: seed 7, step 12 and action "x" give: (seed
// 7, step 12, after "x").
std::string where(std::uint64_t seed, std::uint64_t steps, const std::string& action) {
  return " (seed " + std::to_string(seed) + ", step " + std::to_string(steps) + ", after \"" +
         action + "\")";
}

bool failed(GameResult& result, const std::string& why, std::uint64_t seed, std::uint64_t steps,
            const std::string& after) {
  result.failure = why + where(seed, steps, after);
  return false;
}

bool failed(GameResult& result, const std::string& why, std::uint64_t seed, std::uint64_t steps,
            const GameAction& action) {
  return failed(result, why, seed, steps, action.describe());
}

bool refused(GameResult& result, const char* why, Step step, std::uint64_t seed,
             std::uint64_t steps, const GameAction& action) {
  return failed(result, std::string("refused: ") + why + " at step " + toString(step), seed, steps,
                action);
}

bool noAction(GameResult& result, Step step, std::uint64_t seed, std::uint64_t steps,
              const std::string& after) {
  // Set beside the failure text because the tally asks for this flag first: without it the game
  // would count as an invariant failure.
  result.stalled = true;
  return failed(result, std::string("stall: step ") + toString(step) + ", no action allowed", seed,
                steps, after);
}

}  // namespace zk
