#pragma once
#include <string>
#include <vector>

namespace zk {

class BoardItem;
class Player;

// One trade offer: the estate asked for, and money, estates and perhaps a Rorodad card
// offered for it.
class Swap {
 public:
  Swap() = default;
  explicit Swap(BoardItem* item) : swapItem(item) {}

  BoardItem* getSwapItem() const { return swapItem; }
  void setSwapItem(BoardItem* item) { swapItem = item; }
  int getItemSwapPrice() const { return itemSwapPrice; }
  void setItemSwapPrice(int price) { itemSwapPrice = price; }
  int getItemOfferPrice() const { return itemOfferPrice; }
  void setItemOfferPrice(int price) { itemOfferPrice = price; }
  Player* getSwapItemOwner() const { return swapItemOwner; }
  void setSwapItemOwner(Player* player) { swapItemOwner = player; }
  Player* getSwapPlayer() const { return swapPlayer; }
  void setSwapPlayer(Player* player) { swapPlayer = player; }
  const std::vector<BoardItem*>& getOfferItems() const { return offerItems; }
  void setOfferItems(std::vector<BoardItem*> items) { offerItems = std::move(items); }
  // Positive: the bidder pays the receiver; negative: the receiver pays the bidder.
  int getSwapMoney() const { return swapMoney; }
  void setSwapMoney(int money) { swapMoney = money; }
  bool getIsUsedRorodadCard() const { return isUsedRorodadCard; }
  void setIsUsedRorodadCard(bool used) { isUsedRorodadCard = used; }
  // "" while open, "ACCEPT" or "REJECT" once answered.
  const std::string& getSwapResult() const { return swapResult; }
  void setSwapResult(const std::string& result) { swapResult = result; }

 private:
  BoardItem* swapItem = nullptr;
  int itemSwapPrice = 0;
  int itemOfferPrice = 0;
  Player* swapItemOwner = nullptr;
  Player* swapPlayer = nullptr;
  std::vector<BoardItem*> offerItems;
  int swapMoney = 0;
  bool isUsedRorodadCard = false;
  std::string swapResult;
};

}  // namespace zk
