#pragma once
#include <string>

namespace zk {

class GamePresenter;

// The message line and the game log dialog: the newest line stays beside the board until the
// next; the log lists them all, newest at the bottom, and scrolls back to the first throw.
class GameLog {
 public:
  explicit GameLog(GamePresenter& presenter) : e(presenter) {}

  // Binds the log button, the arrows and the close button.
  void start();
  // Puts the newest line on the message line.
  void show(const std::string& line);
  void open();
  void close();
  // Moves the shown lines by that many (negative: back towards the first throw).
  void scroll(int lines);
  // The first line shown in the log.
  int first() const { return first_; }

 private:
  void refresh();

  GamePresenter& e;
  int first_ = 0;
};

}  // namespace zk
