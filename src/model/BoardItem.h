#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/IntMath.h"
#include "model/ItemRect.h"
#include "model/ModelEnums.h"
#include "model/RGBCode.h"

namespace zk {

class Board;
class Player;

// One square of the board with the money rules of an estate. Every action changes only the
// square and the budgets involved; the callers check the budget, update the views and play
// the sounds (soundFlag is accepted for them and not read here).
class BoardItem {
 public:
  explicit BoardItem(Board* board);

  // Rent a visitor pays now; dice1 and dice2 are 0 … 5 (face value minus one).
  int getItemRent(int dice1, int dice2) const;
  // For a LAND square the rent of that level (NONE gives 0); 0 for any other kind.
  int getItemRentByType(BuildingType type) const;
  // The rent at the square's building level, owned or not: the land rent (doubled for a whole
  // group) when bare, the level rent (0 off LAND) when built.
  int getLevelRent() const;
  int getBuildingCount() const { return static_cast<int>(buildingType); }
  // The level with that count (0 … 5); any other count gives NONE.
  static BuildingType getBuildingType4Count(int buildingCount);
  // Every related square has this square's owner and this square has one; true for an empty
  // (or not yet loaded) related list.
  bool isAllOwner() const { return groupFigures().allOwner; }
  bool isRelatedMortgaged() const { return groupFigures().mortgaged; }
  BuildingType getMinGroupBuildingType() const { return groupFigures().lowest; }
  BuildingType getMaxGroupBuildingType() const { return groupFigures().highest; }
  // The highest level on the squares of the group that have this square's owner. The same as
  // the group's in a group of one owner; in a group a trade split while built, each owner
  // sells its part from the top and mortgages it once that part is bare, so that no building
  // or estate is left beyond its owner's reach.
  BuildingType getMaxOwnGroupBuildingType() const { return groupFigures().highestOwn; }
  // What a person's sale of one building and a mortgage ask of the square.
  bool canSellBuilding() const;
  bool canMortgage() const;
  // 1 plus the related squares with the same owner (identity).
  int countOwner() const { return groupFigures().owned; }
  const std::string& toString() const { return name; }
  int getNoneBuildingCost() const { return buildingCost; }
  // The computer player's level table: the level after adding (or, negative, removing)
  // change levels at once. Within NONE … HOTEL it is the sum; outside it the table's own
  // values, which the bot actions never reach.
  BuildingType getNextBuildingType4Bot(int change) const;

  bool isEstate() const {
    return type == ItemType::LAND || type == ItemType::AVM || type == ItemType::BRIDGE;
  }

  bool buyItem(Player& player);
  // At a given price (auctions).
  bool buyItem(Player& player, int price);
  // rent is set to 0 first, then to the rent paid.
  bool rentItem(Player& player, int dice1, int dice2, int& rent);
  // One level up on a square at its group's lowest level, below a hotel; the owner pays
  // buildingCost.
  bool improveItemBuilding(const std::string& soundFlag = "");
  // One level down on a built square at its group's highest level; the owner receives
  // buildingCost / 2.
  bool destroyItemBuilding(const std::string& soundFlag = "");
  bool mortgageItem(Player& player);
  // The owner (same object) pays mortgage + 10 %, rounded down.
  bool removeMortgageItem(Player& player);
  // Up to homeCount levels at once, never past a hotel; the owner pays buildingCost for each
  // level built. No even-building test.
  bool improveItemBuilding4Bot(int homeCount, const std::string& soundFlag = "");
  // Up to change levels at once, never more than there are; the owner receives
  // buildingCost / 2 for each level sold. No even-building or mortgage test.
  bool destroyItemBuilding4Bot(int change, const std::string& soundFlag = "");
  bool mortgageItem4Bot(Player& player);

  Board* getBoard() const { return board; }
  // The board's version at the square's last change of a figure its rules read (owner, kind,
  // level, mortgage, group): a check that held at a later version still holds for it.
  std::uint64_t changedAt() const { return changedAt_; }
  void setBoard(Board* value);
  int getBoardOrder() const { return boardOrder; }
  void setBoardOrder(int value) { boardOrder = value; }
  ItemType getType() const { return type; }
  void setType(ItemType value) {
    type = value;
    ownerChanged();
  }
  const std::string& getGroupCode() const { return groupCode; }
  void setGroupCode(const std::string& value) {
    groupCode = value;
    regrouped();
  }
  // A name containing "board_" is a text key.
  const std::string& getName() const { return name; }
  void setName(const std::string& value) { name = value; }
  const std::optional<RGBCode>& getColor() const { return color; }
  void setColor(const std::optional<RGBCode>& value) { color = value; }
  const std::string& getImage() const { return image; }
  void setImage(const std::string& value) { image = value; }
  int getPrice() const { return price; }
  void setPrice(int value) {
    price = value;
    changed();
  }
  bool getIsMortgaged() const { return isMortgaged; }
  void setIsMortgaged(bool value) {
    isMortgaged = value;
    changed();
  }
  int getMortgage() const { return mortgage; }
  // What redeeming the mortgage costs: the mortgage and a tenth.
  int getRedeemCost() const { return divInt(mulInt(mortgage, 11), 10); }
  void setMortgage(int value) {
    mortgage = value;
    changed();
  }
  BuildingType getBuildingType() const { return buildingType; }
  void setBuildingType(BuildingType value) {
    buildingType = value;
    changed();
  }
  // For a TAX square the tax.
  int getLandRent() const { return landRent; }
  void setLandRent(int value) {
    landRent = value;
    changed();
  }
  // For AVM the rents of one … five malls; for BRIDGE the first two are the multipliers of
  // the dice total for one and two bridges.
  int getFirstHouseRent() const { return firstHouseRent; }
  void setFirstHouseRent(int value) {
    firstHouseRent = value;
    changed();
  }
  int getSecondHouseRent() const { return secondHouseRent; }
  void setSecondHouseRent(int value) {
    secondHouseRent = value;
    changed();
  }
  int getThirdHouseRent() const { return thirdHouseRent; }
  void setThirdHouseRent(int value) {
    thirdHouseRent = value;
    changed();
  }
  int getFourthHouseRent() const { return fourthHouseRent; }
  void setFourthHouseRent(int value) {
    fourthHouseRent = value;
    changed();
  }
  int getHotelRent() const { return hotelRent; }
  void setHotelRent(int value) {
    hotelRent = value;
    changed();
  }
  int getBuildingCost() const { return buildingCost; }
  void setBuildingCost(int value) {
    buildingCost = value;
    changed();
  }
  Player* getOwner() const { return owner; }
  void setOwner(Player* value) {
    owner = value;
    ownerChanged();
  }
  // The other squares of the group in relation-file order; none until loaded.
  const std::optional<std::vector<BoardItem*>>& getRelatedItems() const { return relatedItems; }
  void setRelatedItems(const std::optional<std::vector<BoardItem*>>& value) {
    relatedItems = value;
    regrouped();
  }
  // Points each related square elsewhere in place (a copied board's squares at the copies).
  template <class Map>
  void relinkRelatedItems(Map map) {
    if (!relatedItems) return;
    for (BoardItem*& item : *relatedItems) item = map(item);
    regrouped();
  }
  void createRelatedItemList(int listCount);
  void addRelatedItem(BoardItem* relatedItem);
  const ItemRect& getPosition() const { return position; }
  void setPosition(const ItemRect& value) { position = value; }
  // Sprite paths of the marks shown on the square ("" for none).
  const std::string& getItemBuilding() const { return itemBuilding; }
  void setItemBuilding(const std::string& value) { itemBuilding = value; }
  const std::string& getItemMortgage() const { return itemMortgage; }
  void setItemMortgage(const std::string& value) { itemMortgage = value; }
  void setText(const std::string& value) { text = value; }

 private:
  // One level up (+1) or down (-1), held within NONE … HOTEL.
  BuildingType getNextBuildingType(int change) const;
  // The rent of one house … a hotel for 1 … 5; 0 for any other number.
  int levelRent(int level) const;
  // The related squares as a range, empty when none are loaded (no guarded empty list to
  // look up at each of the many asks).
  struct Related {
    BoardItem* const* first = nullptr;
    BoardItem* const* last = nullptr;
    BoardItem* const* begin() const { return first; }
    BoardItem* const* end() const { return last; }
    bool empty() const { return first == last; }
  };
  static Related related(const BoardItem& item) {
    if (!item.relatedItems) return {};
    const std::vector<BoardItem*>& list = *item.relatedItems;
    return {list.data(), list.data() + list.size()};
  }
  // What the group queries read off this square and its related squares, in one pass.
  struct GroupFigures {
    bool allOwner = true;
    bool mortgaged = false;
    BuildingType lowest = BuildingType::NONE;
    BuildingType highest = BuildingType::NONE;
    BuildingType highestOwn = BuildingType::NONE;
    int owned = 1;
  };
  // The computer player asks these many times between two changes of the board, so they are
  // kept while the board's version stays (only for a group whose squares all lie on it).
  const GroupFigures& groupFigures() const {
    if (boardVersion_ && figuresAt_ == *boardVersion_) return figures_;
    // Inline too: most asks come after a change elsewhere on the board.
    if (boardVersion_ && keptForBothWays(*boardVersion_)) {
      figuresAt_ = *boardVersion_;
      return figures_;
    }
    return workOutGroupFigures();
  }
  // In a group relating both ways every change of it reached groupChangedAt_: while that is
  // not past the kept figures, they still hold without a look at the related squares.
  bool keptForBothWays(std::uint64_t now) const {
    return now != kNoFigures && figuresAt_ != kNoFigures && bothWaysAt_ == *regroupedAt_ &&
           groupChangedAt_ <= figuresAt_;
  }
  const GroupFigures& workOutGroupFigures() const;
  // No square of the group changed since the figures were worked out.
  bool groupUnchanged() const;
  // Every related square lies on this board and relates back, so that their changes reach
  // this square's groupChangedAt_.
  bool relatesBoth() const;
  // Tells the board that a figure read off its squares may differ now.
  void changed();
  // The same, for a change of the owner or of the square's kind.
  void ownerChanged();
  // After either note: this square's and its group's kept figures are asked anew, and its
  // entry in the board's table (with `readers` the entries of its related squares too).
  void markChanged(bool readers);
  // Tells the board that the square's group changed (code or related squares).
  void regrouped();

  // The figures every query reads come first, the texts and the views' rectangle last: the
  // computer player walks the squares many times a turn, and so touches few cache lines.
  Board* board = nullptr;
  Player* owner = nullptr;
  // The board's version, read by the inline check above (the board is only declared here).
  const std::uint64_t* boardVersion_ = nullptr;
  static constexpr std::uint64_t kNoFigures = ~std::uint64_t{0};
  mutable std::uint64_t figuresAt_ = kNoFigures;
  mutable GroupFigures figures_;
  ItemType type = ItemType::START;
  BuildingType buildingType = BuildingType::NONE;
  bool isMortgaged = false;
  int boardOrder = 0;
  int price = 0;
  int mortgage = 0;
  int landRent = 0;
  int firstHouseRent = 0;
  int secondHouseRent = 0;
  int thirdHouseRent = 0;
  int fourthHouseRent = 0;
  int hotelRent = 0;
  int buildingCost = 0;
  // The board's version at this square's last change.
  std::uint64_t changedAt_ = 0;
  // The board's version at the last change of this square or of a square relating to it.
  std::uint64_t groupChangedAt_ = 0;
  // The board's regrouping at which the group was last found to relate both ways (or none).
  mutable std::uint64_t bothWaysAt_ = kNoFigures;
  // The board's last regrouping, read the same way as its version.
  const std::uint64_t* regroupedAt_ = nullptr;
  std::optional<std::vector<BoardItem*>> relatedItems;
  std::string groupCode;
  std::string name;
  std::optional<RGBCode> color;
  std::string image;
  ItemRect position;
  std::string itemBuilding;
  std::string itemMortgage;
  std::string text;
};

}  // namespace zk
