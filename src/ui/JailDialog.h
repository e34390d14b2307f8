#pragma once

namespace zk {

class GamePresenter;

// The jailed person's choice before the throw: wait for doubles, pay the fine or use a jail
// card, one toggle of three on.
class JailDialog {
 public:
  explicit JailDialog(GamePresenter& presenter) : e(presenter) {}
  // Opens the jail dialog for the active person.
  void jailControl();
  void OnJailOKClick();
  void hide();

 private:
  GamePresenter& e;
};

}  // namespace zk
