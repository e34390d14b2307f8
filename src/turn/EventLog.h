#pragma once
#include <cstdint>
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
  // Which kinds of event a listener takes, one bit per kind.
  using Kinds = std::uint64_t;
  static constexpr Kinds kAllKinds = ~Kinds{0};
  static constexpr Kinds kind(EventKind kind) { return Kinds{1} << static_cast<unsigned>(kind); }

  void setEnabled(bool enabled) { text_ = enabled; }
  bool enabled() const { return text_; }
  // Returns the listener's number, for removeListener.
  int addListener(Listener listener, Kinds kinds = kAllKinds) {
    listeners_.push_back({++lastListener_, kinds, std::move(listener)});
    listened_ |= kinds;
    return lastListener_;
  }
  void removeListener(int number) {
    std::erase_if(listeners_, [number](const Entry& entry) { return entry.number == number; });
    listened_ = 0;
    for (const Entry& entry : listeners_) listened_ |= entry.kinds;
  }
  // True when an event of that kind would reach anybody: only then is it worth composing.
  bool wanted(EventKind what) const { return text_ || (listened_ & kind(what)) != 0; }

  void add(const GameEvent& event, const Game& game);
  const std::vector<std::string>& lines() const { return lines_; }

  // The text log's line for an event; "" for events the log leaves out.
  static std::string line(const GameEvent& event, const Game& game);

 private:
  bool text_ = false;
  struct Entry {
    int number;
    Kinds kinds;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  Kinds listened_ = 0;
  int lastListener_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace zk
