#pragma once
#include <string>

namespace zk {

class Card;
class GamePresenter;

// The chance or chest card on screen: its picture and text, and the button that closes it
// (its action follows).
class CardView {
 public:
  explicit CardView(GamePresenter& presenter) : e(presenter) {}

  void show();
  void hide();
  // The card's text in the current language, the square its "#n" names filled in.
  std::string cardText(const Card& card) const;

 private:
  GamePresenter& e;
};

}  // namespace zk
