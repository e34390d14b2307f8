/*
 * Works out the rent of one square, carries out buying, building, selling and mortgaging on it,
 * and keeps cached figures about its group. Questions about the group are answered from one
 * GroupFigures, gathered in a single pass over the related squares and stamped with the board's
 * version. Code that changes the owner, kind, level, mortgage or group must then call changed,
 * ownerChanged or regrouped, which note it with the board and stamp the squares; without that call
 * old answers would stay in use.
 */
#include "model/BoardItem.h"

#include <algorithm>
#include <iterator>

#include "host/Log.h"
#include "model/Board.h"
#include "model/IntMath.h"
#include "model/Player.h"

namespace zk {

namespace {

constexpr int kHotelCount = static_cast<int>(BuildingType::HOTEL);

}  // namespace

int BoardItem::getItemRent(int dice1, int dice2) const {
  if (!owner || isMortgaged) return 0;
  // The dice come in as 0 to 5, so 2 is added back: 2 and 4 stand for the faces 3 and 5 and give
  // 8. With one bridge and a firstHouseRent of 4 the rent is then 32.
  int thrown = addInt(addInt(dice1, dice2), 2);
  switch (type) {
    case ItemType::LAND:
      if (buildingType != BuildingType::NONE) return getItemRentByType(buildingType);
      // Doubling counts ownership only: mortgaged squares of the group still count.
      return isAllOwner() ? mulInt(landRent, 2) : landRent;
    case ItemType::AVM:
      // The rents of one … five malls are the five level rents.
      return levelRent(countOwner());
    case ItemType::BRIDGE:
      switch (countOwner()) {
        case 1:
          return mulInt(firstHouseRent, thrown);
        case 2:
          return mulInt(secondHouseRent, thrown);
        default:
          return 0;
      }
    default:
      return 0;
  }
}

// A mortgage is not looked at. isAllOwner holds for an empty related list, so a bare square
// without one is doubled too: a landRent of 20 gives 40.
int BoardItem::getLevelRent() const {
  if (buildingType == BuildingType::NONE) return isAllOwner() ? mulInt(landRent, 2) : landRent;
  return getItemRentByType(buildingType);
}

// The kind is tested here and not in levelRent, because malls use that table with their count
// instead of a level.
int BoardItem::getItemRentByType(BuildingType level) const {
  if (type != ItemType::LAND) return 0;
  return levelRent(static_cast<int>(level));
}

int BoardItem::levelRent(int level) const {
  // Looked up, not switched on: the level asked for follows no pattern a jump could learn.
  static constexpr int BoardItem::*kRents[] = {nullptr,
                                               &BoardItem::firstHouseRent,
                                               &BoardItem::secondHouseRent,
                                               &BoardItem::thirdHouseRent,
                                               &BoardItem::fourthHouseRent,
                                               &BoardItem::hotelRent};
  // Slot 0 holds a null member pointer, so level 0 must be turned away here; following it would be
  // undefined.
  if (level < 1 || level >= static_cast<int>(std::size(kRents))) return 0;
  return this->*kRents[level];
}

BuildingType BoardItem::getBuildingType4Count(int buildingCount) {
  if (buildingCount < 0 || buildingCount > kHotelCount) return BuildingType::NONE;
  return static_cast<BuildingType>(buildingCount);
}

void BoardItem::changed() {
  if (!board) return;
  // Must come before markChanged, which stamps the squares with the version the board has after
  // the note.
  board->noteChange();
  // Levels, mortgages and prices are read off the square alone.
  markChanged(false);
}

void BoardItem::ownerChanged() {
  if (!board) return;
  board->noteOwnershipChange();
  // Whether the related squares' owners hold their whole group moves with this owner.
  markChanged(true);
}

// Walks this square's own list, so the stamp reaches just the squares it names. A square that
// names this one without being named back gets none, which is why the quick inline answer demands
// a group that relatesBoth has confirmed.
void BoardItem::markChanged(bool readers) {
  changedAt_ = groupChangedAt_ = board->stateVersion();
  board->markSquare(*this, readers);
  // The squares relating back read this one's figures.
  for (BoardItem* item : related(*this)) {
    if (item) item->groupChangedAt_ = changedAt_;
  }
}

// Related squares are not stamped here. The board's new regrouping mark no longer equals their
// bothWaysAt_, which closes the inline path until relatesBoth has run again.
void BoardItem::regrouped() {
  if (!board) return;
  board->noteRegrouping();
  changedAt_ = groupChangedAt_ = board->stateVersion();
}

// Keeps the addresses of the board's two counters, so the board has to outlive the square and stay
// in place, or setBoard must be called.
BoardItem::BoardItem(Board* board)
    : board(board),
      boardVersion_(board ? &board->stateVersion() : nullptr),
      regroupedAt_(board ? &board->regroupedAt() : nullptr) {}

void BoardItem::setBoard(Board* value) {
  board = value;
  boardVersion_ = board ? &board->stateVersion() : nullptr;
  regroupedAt_ = board ? &board->regroupedAt() : nullptr;
  // Versions of another board say nothing about this one.
  figuresAt_ = kNoFigures;
  regrouped();
}

// The figures hold while no square involved changed after them: for figures kept at version 12, a
// related square changed at 9 passes and one changed at 13 does not. Versions of another board
// cannot be compared, so a square there fails the test.
bool BoardItem::groupUnchanged() const {
  if (figuresAt_ == kNoFigures || changedAt_ > figuresAt_) return false;
  for (const BoardItem* item : related(*this)) {
    if (item && (item->board != board || item->changedAt_ > figuresAt_)) return false;
  }
  return true;
}

bool BoardItem::relatesBoth() const {
  for (const BoardItem* item : related(*this)) {
    if (!item) continue;
    const Related back = related(*item);
    if (item->board != board || std::find(back.begin(), back.end(), this) == back.end()) {
      return false;
    }
  }
  return true;
}

const BoardItem::GroupFigures& BoardItem::workOutGroupFigures() const {
  // A square without a board gets kNoFigures as its version, so the reuse below is skipped and the
  // figures are worked out at each ask.
  const std::uint64_t now = boardVersion_ ? *boardVersion_ : kNoFigures;
  // Most changes of the board are elsewhere: the figures still hold. (A group relating both
  // ways that kept them was answered inline by groupFigures; here it has changed.)
  if (now != kNoFigures && figuresAt_ != kNoFigures && bothWaysAt_ != board->regroupedAt() &&
      groupUnchanged()) {
    if (relatesBoth()) bothWaysAt_ = board->regroupedAt();
    figuresAt_ = now;
    return figures_;
  }
  const Related group = related(*this);
  // Levels as numbers and flags as counts: the figures come out of min, max and sums rather
  // than of branches on each square, which no predictor learns.
  const int own = static_cast<int>(buildingType);
  int lowest = own;
  int highest = own;
  int highestOwn = own;
  bool mortgaged = isMortgaged;
  int owned = 0;
  int others = 0;
  bool onThisBoard = true;
  for (const BoardItem* item : group) {
    if (!item) continue;
    const int level = static_cast<int>(item->buildingType);
    // Two unowned squares compare as having the same owner. That is why allOwner and owned below
    // test owner again: a wholly unowned group of three counts 2 here but reports 1.
    const bool same = item->owner == owner;
    onThisBoard &= item->board == board;
    mortgaged |= item->isMortgaged;
    lowest = std::min(lowest, level);
    highest = std::max(highest, level);
    // Another owner's square puts in this square's own level, which cannot raise the maximum. At
    // own level 1, with a fellow square at 2 and a stranger's at 4, highestOwn is 2 and highest is
    // 4.
    highestOwn = std::max(highestOwn, same ? level : own);
    owned += same;
    others += !same;
  }
  GroupFigures figures;
  figures.mortgaged = mortgaged;
  figures.lowest = static_cast<BuildingType>(lowest);
  figures.highest = static_cast<BuildingType>(highest);
  figures.highestOwn = static_cast<BuildingType>(highestOwn);
  // An empty (or not yet loaded) related list counts as owning the whole group.
  figures.allOwner = group.empty() || (owner && others == 0);
  figures.owned = owner ? 1 + owned : 1;
  figures_ = figures;
  // A related square elsewhere would change without this board noting it.
  figuresAt_ = onThisBoard ? now : kNoFigures;
  if (!onThisBoard || !board) {
    bothWaysAt_ = kNoFigures;
  } else if (bothWaysAt_ != board->regroupedAt() && relatesBoth()) {
    bothWaysAt_ = board->regroupedAt();
  }
  return figures_;
}

// With levels 3, 3 and 2 under one owner, the squares at 3 can sell and the one at 2 cannot.
bool BoardItem::canSellBuilding() const {
  return !isMortgaged && owner && type == ItemType::LAND && buildingType != BuildingType::NONE &&
         buildingType == getMaxOwnGroupBuildingType();
}

// A building anywhere on the owner's part of the group blocks this, even when the square itself is
// bare.
bool BoardItem::canMortgage() const {
  return !isMortgaged && owner && isEstate() && getMaxOwnGroupBuildingType() == BuildingType::NONE;
}

BuildingType BoardItem::getNextBuildingType(int change) const {
  int level = static_cast<int>(buildingType);
  if (change == 1) return static_cast<BuildingType>(std::min(level + 1, kHotelCount));
  if (change == -1) return static_cast<BuildingType>(std::max(level - 1, 0));
  return buildingType;
}

// A change of 0 is not neutral here: it gives HOTEL on a bare square and NONE on any other. Both
// bot actions return before they would ask with 0.
BuildingType BoardItem::getNextBuildingType4Bot(int change) const {
  using B = BuildingType;
  switch (buildingType) {
    case B::NONE:
      if (change >= 1 && change <= 4) return static_cast<B>(change);
      return change == -1 ? B::NONE : B::HOTEL;
    case B::ONEHOUSE:
      if (change >= 1 && change <= 4) return static_cast<B>(1 + change);
      return B::NONE;
    case B::TWOHOUSES:
      if (change >= 1 && change <= 3) return static_cast<B>(2 + change);
      return change == -1 ? B::ONEHOUSE : B::NONE;
    case B::THREEHOUSES:
      if (change >= -2 && change <= 2 && change != 0) return static_cast<B>(3 + change);
      return B::NONE;
    case B::FOURHOUSES:
      if (change >= -3 && change <= 1 && change != 0) return static_cast<B>(4 + change);
      return B::NONE;
    case B::HOTEL: {
      // Indexed by change + 3; index 3 (change 0) is never taken.
      static constexpr B kFromHotel[] = {B::TWOHOUSES, B::THREEHOUSES, B::FOURHOUSES, B::HOTEL,
                                         B::HOTEL};
      if (change == -3 || change == -2 || change == -1 || change == 1) {
        return kFromHotel[change + 3];
      }
      return change == -4 ? B::ONEHOUSE : B::NONE;
    }
  }
  return B::NONE;
}

bool BoardItem::buyItem(Player& player) {
  return buyItem(player, price);
}

bool BoardItem::buyItem(Player& player, int payment) {
  if (owner || !isEstate()) return false;
  owner = &player;
  ownerChanged();
  player.setExpense(payment);
  return true;
}

bool BoardItem::rentItem(Player& player, int dice1, int dice2, int& rent) {
  rent = 0;
  if (isMortgaged || !owner || owner->equals(&player) || !isEstate()) return false;
  rent = getItemRent(dice1, dice2);
  player.setExpense(rent);
  owner->setIncome(rent);
  return true;
}

bool BoardItem::improveItemBuilding(const std::string& /*soundFlag*/) {
  if (isMortgaged || !owner || type != ItemType::LAND) return false;
  if (buildingType != getMinGroupBuildingType() || buildingType == BuildingType::HOTEL) {
    return false;
  }
  owner->setExpense(buildingCost);
  buildingType = getNextBuildingType(1);
  changed();
  return true;
}

bool BoardItem::destroyItemBuilding(const std::string& /*soundFlag*/) {
  if (!canSellBuilding()) return false;
  owner->setIncome(buildingCost / 2);
  buildingType = getNextBuildingType(-1);
  changed();
  return true;
}

bool BoardItem::mortgageItem(Player& player) {
  if (!owner || !owner->equals(&player) || !canMortgage()) return false;
  player.setIncome(mortgage);
  isMortgaged = true;
  changed();
  return true;
}

bool BoardItem::removeMortgageItem(Player& player) {
  if (!isMortgaged || owner != &player || !isEstate()) return false;
  player.setExpense(getRedeemCost());
  isMortgaged = false;
  changed();
  return true;
}

bool BoardItem::improveItemBuilding4Bot(int homeCount, const std::string& /*soundFlag*/) {
  if (isMortgaged || !owner || type != ItemType::LAND) return false;
  // Levels past a hotel do not exist, so they are neither built nor charged.
  int levels = std::min(homeCount, kHotelCount - getBuildingCount());
  // Four levels asked for on three houses come down to 5 - 3 = 2. A request of 0 or less, or a
  // square with a hotel, ends here with nothing charged.
  if (levels <= 0) return false;
  int cost = mulInt(buildingCost, levels);
  if (board && board->getLog().wanted()) {
    board->getLog().line("HomeCount:" + std::to_string(levels) + " item:" + name +
                         " Cost:" + std::to_string(cost));
  }
  owner->setExpense(cost);
  buildingType = getNextBuildingType4Bot(levels);
  changed();
  return true;
}

bool BoardItem::destroyItemBuilding4Bot(int change, const std::string& /*soundFlag*/) {
  if (!owner || type != ItemType::LAND) return false;
  // Only the buildings that stand can be sold.
  int levels = std::min(change, getBuildingCount());
  if (levels <= 0) return false;
  // The half is rounded down before it is multiplied, so three levels at a buildingCost of 75
  // bring 3 * 37 = 111, the same as three single sales.
  owner->setIncome(mulInt(levels, buildingCost / 2));
  buildingType = getNextBuildingType4Bot(-levels);
  changed();
  return true;
}

bool BoardItem::mortgageItem4Bot(Player& player) {
  if (isMortgaged || owner != &player || !isEstate()) return false;
  player.setIncome(mortgage);
  isMortgaged = true;
  changed();
  return true;
}

void BoardItem::createRelatedItemList(int listCount) {
  relatedItems.emplace();
  // A negative count would turn into a huge size in the cast and make reserve throw, so it is
  // raised to 0.
  relatedItems->reserve(static_cast<std::size_t>(std::max(listCount, 0)));
  regrouped();
}

// Null is ignored, but a square added twice stays twice and counts twice in countOwner. The list
// does not own its squares.
void BoardItem::addRelatedItem(BoardItem* relatedItem) {
  if (!relatedItem) return;
  if (!relatedItems) relatedItems.emplace();
  relatedItems->push_back(relatedItem);
  regrouped();
}

}  // namespace zk
