#pragma once
#include <string>
#include <vector>

namespace zk {

class GamePresenter;
struct GameEvent;

// What the players read about the game's events: one short line per event worth telling, in
// the current language, kept from the first throw on. The newest is the message line beside
// the board; all of them make the game log.
class EventMessages {
 public:
  explicit EventMessages(GamePresenter& presenter) : e(presenter) {}

  // The line for the event; "" for events that say nothing on their own (a walk, a bid
  // tried, the money of a purchase that its own line already names).
  std::string line(const GameEvent& event) const;
  // Composes the event's line and keeps it; true when there was one.
  bool add(const GameEvent& event);
  // A payment the active person must raise money for: what is owed and what still lacks.
  // The line of the payment itself comes when it is paid.
  bool addOwed();
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

  // An amount as money moving: "+20000" comes in, "−5000" goes out.
  static std::string signedAmount(int amount, bool in);

 private:
  std::string name(int seat) const;
  std::string square(int square) const;
  std::string say(const char* key, const std::vector<std::string>& values) const;
  std::string money(const GameEvent& event) const;
  bool keep(std::string text);

  GamePresenter& e;
  std::vector<std::string> lines_;
};

}  // namespace zk
