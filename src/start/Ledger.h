#pragma once
#include <array>

namespace zk {

// Every payment the rules make, from its source to its sink (a seat, or the bank), kept apart
// from the budgets the payments change: a player's budget is always what the player started
// with plus what the ledger says it received, minus what it paid. Money created or lost by a
// slip shows as a difference.
class Ledger {
 public:
  static constexpr int kBank = -1;

  void pay(int from, int to, long long amount) {
    if (from == kBank) {
      bankPaidOut_ += amount;
    } else {
      seats_[index(from)] -= amount;
    }
    if (to == kBank) {
      bankTookIn_ += amount;
    } else {
      seats_[index(to)] += amount;
    }
  }
  // What the seat received minus what it paid.
  long long net(int seat) const { return seats_[index(seat)]; }
  long long bankPaidOut() const { return bankPaidOut_; }
  long long bankTookIn() const { return bankTookIn_; }

 private:
  static std::size_t index(int seat) { return seat >= 0 && seat < 4 ? std::size_t(seat) : 4; }
  // Seats 0 … 3, and a slot that keeps what names no seat, so a bad seat is seen, not lost.
  std::array<long long, 5> seats_{};
  long long bankPaidOut_ = 0;
  long long bankTookIn_ = 0;
};

}  // namespace zk
