#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "turn/GameEvent.h"

namespace zk {

class Game;

// The game's one stream of events. Listeners (the presenters, a simulator's counts) see each
// event as it happens; the text log keeps one line per throw, move, payment and change of
// ownership, which is what a replay of a game is compared by. Both are off until asked for, so a
// headless game pays nothing for them.
class EventLog {
 public:
  using Listener = std::function<void(const GameEvent&)>;

  void setEnabled(bool enabled) { text_ = enabled; }
  bool enabled() const { return text_; }
  // Returns the listener's number, for removeListener.
  int addListener(Listener listener) {
    listeners_.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
  }
  void removeListener(int number) {
    std::erase_if(listeners_, [number](const auto& entry) { return entry.first == number; });
  }
  // True when an event would reach anybody: only then is it worth composing.
  bool wanted() const { return text_ || !listeners_.empty(); }

  void add(const GameEvent& event, const Game& game);
  const std::vector<std::string>& lines() const { return lines_; }

  // The text log's line for an event; "" for events the log leaves out.
  static std::string line(const GameEvent& event, const Game& game);

 private:
  bool text_ = false;
  std::vector<std::pair<int, Listener>> listeners_;
  int lastListener_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace zk
