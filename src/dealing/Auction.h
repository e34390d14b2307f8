#pragma once
#include <array>
#include <string>

namespace zk {

class BoardItem;
class Player;
class TurnEngine;
class UIDeeds;
class View;

// An estate nobody bought goes to the players who can pay its list price. Bidders take turns
// in seat order starting after seat 0; each bids at least the asking amount or withdraws,
// and whoever cannot pay the last bid drops out. The one left after a bid buys the estate
// for the last bid.
class Auction {
 public:
  // The player icons of the auction view, by player number 1 … 4.
  static constexpr std::array<const char*, 4> kIcons = {"PImage", "FPImage", "SPImage", "TPImage"};
  // Bid log lines kept on screen, newest first.
  static constexpr int kLogLines = 6;
  // How far above the asking amount the slider reaches.
  static constexpr int kSliderSpan = 20000;

  Auction(TurnEngine& engine, UIDeeds& deeds) : e(engine), deeds_(deeds) {}

  // Opens the auction of the item, or continues the turn when nobody may bid.
  void prepare4Auction(BoardItem& item);
  void drawAuctionView(BoardItem& item);
  // Redraws the player icons, marking the bidder on turn.
  void setAuctionPlayerButton(const Player& onTurn);
  void OnAuctionBidClick(BoardItem& item);
  void OnAuctionFoldClick(BoardItem& item);
  // The slider's amount, rounded up to a whole thousand, becomes the amount offered.
  void OnChangeOfferSlider();
  void ClearAuctionViewValues();

  // The amount offered now: the least the bidder on turn may bid, or more.
  int askingAmount() const;
  View* iconOf(const Player& player) const;

 private:
  void start(BoardItem& item);
  void bindControls(BoardItem& item);
  // The one place where the bidder on turn starts to act. Every bidder is a person, who
  // acts through the controls; on the opening turn the list price is offered unrounded.
  void startBidderTurn(bool opening);
  bool raisesTheBid(int bid, const BoardItem& item) const;
  void removeBelow(int budget);
  void passTurn(BoardItem& item);
  void sell(BoardItem& item);
  void closeView();
  void addLogLine(const std::string& line);
  std::string who(const Player& player) const;

  TurnEngine& e;
  UIDeeds& deeds_;
};

}  // namespace zk
