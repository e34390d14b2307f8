/*
 * Adds up game results into one summary and prints it as JSON or as text. Each result is counted
 * into running totals, with failure texts kept beside their game numbers; tallies filled
 * separately can then be merged. The mean, the rate and the order of the failures are worked out
 * only when the summary is asked for, so how the games were shared among tallies does not change
 * the mean or that order.
 */
#include "sim/SimTally.h"

#include <algorithm>
#include <sstream>

namespace zk {

void SimTally::add(const GameResult& result, int game) {
  SimSummary& s = counts_;
  ++s.games;
  throws_ += result.throws;
  s.maxTurns = std::max(s.maxTurns, result.throws);
  // A stall carries a failure text too, so the flag is asked before the text. Any other failure
  // text counts as an invariant failure, that of a game that could not be set up included.
  if (result.stalled) {
    ++s.stalls;
  } else if (!result.failure.empty()) {
    ++s.invariantFailures;
  }
  if (!result.failure.empty()) failures_.emplace_back(game, result.failure);
  if (result.finished) {
    ++s.finished;
    // A winner's seat must be below 4, the size of the array. With -1 the win is left out of the
    // count by seat but still counted by kind.
    if (result.winnerSeat >= 0) ++s.winsBySeat[result.winnerSeat];
    ++(result.computerWon ? s.computerWins : s.personWins);
  } else {
    ++s.unfinished;
  }
  // Each game gets exactly one end reason, so the four counts add up to the number of games. What
  // neither finished, stalled nor failed is taken to have reached the turn cap.
  if (result.finished) {
    ++s.endedByWinner;
  } else if (result.stalled) {
    ++s.endedByStall;
  } else if (!result.failure.empty()) {
    ++s.endedByFailure;
  } else {
    ++s.endedByTurnCap;
  }
  s.tally += result.tally;
}

// Leaves this tally as if it had been given the other's games as well: counts add up, the longest
// game is the larger of the two. A count newly added to the summary needs its line here too, or
// the games of all threads but the first would be missing from it.
void SimTally::merge(const SimTally& other) {
  SimSummary& s = counts_;
  const SimSummary& o = other.counts_;
  s.games += o.games;
  s.finished += o.finished;
  s.unfinished += o.unfinished;
  s.stalls += o.stalls;
  s.invariantFailures += o.invariantFailures;
  s.maxTurns = std::max(s.maxTurns, o.maxTurns);
  for (std::size_t seat = 0; seat < s.winsBySeat.size(); ++seat) {
    s.winsBySeat[seat] += o.winsBySeat[seat];
  }
  s.personWins += o.personWins;
  s.computerWins += o.computerWins;
  s.endedByWinner += o.endedByWinner;
  s.endedByTurnCap += o.endedByTurnCap;
  s.endedByStall += o.endedByStall;
  s.endedByFailure += o.endedByFailure;
  s.tally += o.tally;
  throws_ += other.throws_;
  failures_.insert(failures_.end(), other.failures_.begin(), other.failures_.end());
}

SimSummary SimTally::summary(double seconds) const {
  SimSummary s = counts_;
  // The failures in game order, as one thread meets them.
  std::vector<std::pair<int, std::string>> failures = failures_;
  // Merged tallies hold their failures one after the other: games 0 and 2 from one and game 1 from
  // the next arrive as 0, 2, 1 and leave as 0, 1, 2.
  std::stable_sort(failures.begin(), failures.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The texts are moved out of the local copy, so the tally keeps its own and can be asked again.
  for (auto& failure : failures) s.failures.push_back(std::move(failure.second));
  // Two games of 100 and 301 throws give 200.5; the cast keeps the half. No games give 0 instead
  // of a division by zero.
  s.meanTurns = s.games ? static_cast<double>(throws_) / s.games : 0;
  s.gamesPerSecond = seconds > 0 ? s.games / seconds : 0;
  return s;
}

SimSummary summarize(const std::vector<GameResult>& results, double seconds) {
  SimTally tally;
  // The place in the list serves as the game number, so failures come out in list order.
  for (std::size_t i = 0; i < results.size(); ++i) tally.add(results[i], static_cast<int>(i));
  return tally.summary(seconds);
}

// Carries the end reasons, which the text form lacks, but not the failure texts, which only the
// text form lists.
std::string toJson(const SimSummary& s) {
  std::ostringstream out;
  out << "{\"games\": " << s.games << ", \"finished\": " << s.finished
      << ", \"unfinished\": " << s.unfinished << ", \"stalls\": " << s.stalls
      << ", \"invariant_failures\": " << s.invariantFailures << ", \"mean_turns\": " << s.meanTurns
      << ", \"max_turns\": " << s.maxTurns << ", \"wins_by_seat\": [" << s.winsBySeat[0] << ", "
      << s.winsBySeat[1] << ", " << s.winsBySeat[2] << ", " << s.winsBySeat[3]
      << "], \"wins_by_kind\": {\"person\": " << s.personWins
      << ", \"computer\": " << s.computerWins
      << "}, \"end_reasons\": {\"winner\": " << s.endedByWinner
      << ", \"turn_cap\": " << s.endedByTurnCap << ", \"stall\": " << s.endedByStall
      << ", \"failure\": " << s.endedByFailure << "}, \"auctions_held\": " << s.tally.auctionsHeld
      << ", \"auctions_sold\": " << s.tally.auctionsSold
      << ", \"trades_offered\": " << s.tally.tradesOffered
      << ", \"trades_accepted\": " << s.tally.tradesAccepted
      << ", \"buildings_built\": " << s.tally.buildingsBuilt
      << ", \"mortgages\": " << s.tally.mortgages << ", \"games_per_second\": " << s.gamesPerSecond
      << "}";
  return out.str();
}

std::string toText(const SimSummary& s) {
  std::ostringstream out;
  out << "games played      " << s.games << "\n"
      << "finished          " << s.finished << "\n"
      << "unfinished        " << s.unfinished << "\n"
      << "stalls            " << s.stalls << "\n"
      << "invariant failures " << s.invariantFailures << "\n"
      << "mean turns        " << s.meanTurns << "\n"
      << "longest game      " << s.maxTurns << " turns\n"
      << "wins by seat      " << s.winsBySeat[0] << " " << s.winsBySeat[1] << " " << s.winsBySeat[2]
      << " " << s.winsBySeat[3] << "\n"
      << "wins by kind      " << s.personWins << " person, " << s.computerWins << " computer\n"
      << "auctions          " << s.tally.auctionsHeld << " held, " << s.tally.auctionsSold
      << " sold\n"
      << "trades            " << s.tally.tradesOffered << " offered, " << s.tally.tradesAccepted
      << " accepted\n"
      << "buildings built   " << s.tally.buildingsBuilt << "\n"
      << "mortgages         " << s.tally.mortgages << "\n"
      << "games per second  " << s.gamesPerSecond << "\n";
  for (const std::string& failure : s.failures) out << "failed: " << failure << "\n";
  return out.str();
}
}  // namespace zk
