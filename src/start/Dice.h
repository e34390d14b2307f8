#pragma once

namespace zk {

// The values of the last throw (each 0 … 5, the face shown being the value + 1) and whether
// the active person may throw now.
struct Dice {
  static constexpr int kSpins = 21;
  static constexpr double kSpinSeconds = 0.05;
  int dice1 = 0;
  int dice2 = 0;
  bool isRollable = true;
  bool coroutineAllowed = true;
  bool isDouble() const { return dice1 == dice2; }
};

}  // namespace zk
