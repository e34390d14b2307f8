#pragma once
#include <array>
#include <string>
#include <vector>

#include "turn/TurnState.h"

namespace zk {

class GamePresenter;
class Player;
class UIDeeds;
class View;
struct GameEvent;

// The auction view: the estate and its group, the bidders' icons with the one on turn marked,
// the bid log, and the amount to bid chosen with the slider in whole thousands.
class AuctionPresenter {
 public:
  // The player icons of the auction view, by player number 1 … 4.
  static constexpr std::array<const char*, 4> kIcons = {"PImage", "FPImage", "SPImage", "TPImage"};
  // Bid log lines kept on screen, newest first.
  static constexpr int kLogLines = 6;
  // How far above the asking amount the slider reaches.
  static constexpr int kSliderSpan = 20000;
  // Design units between two bidders' icons.
  static constexpr float kIconGap = 16.f;

  AuctionPresenter(GamePresenter& presenter, UIDeeds& deeds) : e(presenter), deeds_(deeds) {}

  // Opens the view for the auction the game has come to.
  void drawAuctionView();
  // Shows the bidder now on turn, after a bid or a withdrawal.
  void refresh();
  // Redraws the player icons, marking the bidder on turn.
  void setAuctionPlayerButton(const Player& onTurn);
  void OnAuctionBidClick();
  void OnAuctionFoldClick();
  // The slider's amount, rounded up to a whole thousand, becomes the amount offered.
  void OnChangeOfferSlider();
  void ClearAuctionViewValues();
  void closeView();
  // A bid or a withdrawal for the bid log.
  void logBid(const GameEvent& event);

  // The amount offered now: the least the bidder on turn may bid, or more.
  int askingAmount() const;
  View* iconOf(const Player& player) const;

  // "<player number>*cl_home_<colour>_active" per bidder of the auction on screen.
  std::vector<std::string> auctionPlayerDrawables;

 private:
  void bindControls();
  // The one place where the bidder on turn starts to act: the amount offered is reset.
  void startBidderTurn();
  // The icons still shown sit side by side in the middle of their row.
  void closeRanks();
  void addLogLine(const std::string& line);

  GamePresenter& e;
  UIDeeds& deeds_;
  AuctionState shown_;
};

}  // namespace zk
