#pragma once

namespace zk {

class TurnEngine;

// Sending the active player to jail, and the jailed person's choice before the throw.
class Jail {
 public:
  static constexpr int kFine = 5000;
  static constexpr int kJailSquare = 10;

  explicit Jail(TurnEngine& engine) : e(engine) {}
  // The pawn walks straight to the jail square (forward from below it, backward from above);
  // no salary and no landing follow.
  void movePoliceSprite();
  // Opens the jail dialog for the active person.
  void jailControl();
  void OnJailOKClick();

 private:
  TurnEngine& e;
};

}  // namespace zk
