#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zk {

class GamePresenter;

// Hot seat: when the next decision belongs to another person at the device (the next
// person's turn, a trade answer asked of another person), the hand-over panel comes first and
// tells that person what happened since they last had the device. Computer players never
// take the device, so a single person against computers never sees the panel: that person
// watched the computer turns on the board, and the game log keeps them.
class HandOver {
 public:
  explicit HandOver(GamePresenter& presenter) : e(presenter) {}

  // The person holding the device when the game is shown first.
  void start();
  // After each change of the game: shows the panel when the device must change hands.
  void check();
  // The person named takes the device: the panel goes, their view is there.
  void onContinue();
  bool shown() const;
  // The seat of the person who has the device (-1 before the first).
  int holder() const { return holder_; }
  // The message lines since that seat last had the device, oldest first.
  std::vector<std::string> since(int seat) const;

 private:
  // The seat whose decision the game waits for, or -1 while nobody decides (a presentation,
  // an auction among everybody at the table, the end).
  int decider() const;
  void show(int seat);

  GamePresenter& e;
  int holder_ = -1;
  // Per seat: how many message lines there were when that seat last gave the device away.
  std::vector<std::size_t> seen_ = std::vector<std::size_t>(4, 0);
};

}  // namespace zk
