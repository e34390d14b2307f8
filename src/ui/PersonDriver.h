#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace zk {

class BoardItem;
class GameScene;
class Host;
class Player;
class View;

// Plays every person of a game scene by clicking only what a person could click: the roll
// button, the deed card's buttons, the squares of the board, the dialogs' buttons. Its
// policy is plain: buy while a reserve stays in hand, bid in auctions up to a fifth above the
// list price while the reserve stays, offer twice the price for the last estate of a group,
// sell an estate for twice its price, build on complete groups from spare money, raise money
// only when a payment is owed. Between clicks it lets virtual time run to the next moment
// anything happens, so a whole game takes milliseconds.
class PersonDriver {
 public:
  enum class Step { Clicked, Advanced, GameOver, Stalled };

  PersonDriver(Host& host, GameScene& scene);
  // One click, or one frame of time when nothing is to be clicked.
  Step step();
  // Steps until the game is over, stalls, or `throws` throws were made (0: no limit).
  Step playUntil(std::uint64_t throws);

  // How a press reaches a view and how a slider is moved: directly by default; the window's
  // tests send them as mouse or keyboard events instead.
  using Press = std::function<void(View&)>;
  using Slide = std::function<void(View&, float)>;
  void setPress(Press press) { press_ = std::move(press); }
  void setSlide(Slide slide) { slide_ = std::move(slide); }

  std::uint64_t throws() const { return throws_; }
  const std::string& lastAction() const { return lastAction_; }
  // The reserve kept in hand when buying and building.
  int reserve = 15000;
  // Seconds of one frame while something walks or waits for a condition.
  double walkFrame = 0.25;

 private:
  bool click(View* view, const std::string& what);
  bool answerDialogs(Player& player);
  bool answerDeed(Player& player);
  bool raiseMoney(Player& player);
  bool improve(Player& player);
  bool offerTrade(Player& player);
  bool answerTrade();
  bool answerAuction();
  bool touch(int square, int icon, const std::string& why);
  View* find(const std::string& name) const;
  View* deedButton(int icon) const;

  Host& host_;
  GameScene& scene_;
  static constexpr int kIdleFramesBeforeStall = 3;
  int idleFrames_ = 0;
  std::uint64_t throws_ = 0;
  std::string lastAction_;
  Press press_;
  Slide slide_;
  // The deed action wanted from the square just touched.
  int wantedIcon_ = -1;
  // Touches already tried since the last throw, so a refused action is not tried forever.
  std::set<std::pair<int, int>> tried_;
  // The money of the trade offer being made, and when each estate was last asked for.
  static constexpr std::uint64_t kThrowsBetweenOffers = 40;
  int wantedOffer_ = 0;
  std::map<int, std::uint64_t> offered_;
};

}  // namespace zk
