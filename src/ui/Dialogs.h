#pragma once
#include <string>

namespace zk {

class GamePresenter;

// The buy view (an estate dearer than the budget: raise the money or let it go) and the
// information box (not enough money, a bankruptcy, the end of the game).
class Dialogs {
 public:
  explicit Dialogs(GamePresenter& presenter) : e(presenter) {}

  void drawBuyView();
  void hideBuyView();
  // The message about the step's subject, confirmed with its OK button.
  void showInfo();
  void hideInfo();
  // The text the information box shows for the current step.
  std::string infoText() const;

 private:
  GamePresenter& e;
};

}  // namespace zk
