#pragma once
#include <cstdint>
#include <string>

#include "turn/TurnState.h"

namespace zk {

struct GameAction;
struct GameResult;

// Why a simulated game cannot go on, with the seed and step that replay it. The step loop
// calls these only when a game fails: out of line, its common path stays small.
std::string where(std::uint64_t seed, std::uint64_t steps, const std::string& action);
// Each writes result.failure and returns false, for a step to return. `after` tells the last
// action taken, as the driver describes it.
[[gnu::cold]] bool failed(GameResult& result, const std::string& why, std::uint64_t seed,
                          std::uint64_t steps, const std::string& after);
[[gnu::cold]] bool failed(GameResult& result, const std::string& why, std::uint64_t seed,
                          std::uint64_t steps, const GameAction& action);
[[gnu::cold]] bool refused(GameResult& result, const char* why, Step step, std::uint64_t seed,
                           std::uint64_t steps, const GameAction& action);
// A step where nobody has an action left: the game stalled.
[[gnu::cold]] bool noAction(GameResult& result, Step step, std::uint64_t seed, std::uint64_t steps,
                            const std::string& after = "");

}  // namespace zk
