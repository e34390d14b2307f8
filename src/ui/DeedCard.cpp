/*
 * Writes one estate's details into the shared title deed view. It finds the row of the rent table
 * that applies now, then sets the heading, the facts, the six rent rows, the explanation and the
 * costs in one pass. The card is reused from estate to estate, so each row's visibility, tint and
 * style is set again on every fill. Most views are reached by child position, so the order in
 * which the card's children are built must match the indexes here.
 */
#include "ui/DeedCard.h"

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/SquareName.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

// In the same order as the rents array in fill, and indexed by building level: 0 is bare land and
// 5 the hotel.
constexpr const char* kRentKeys[6] = {"only_land",   "one_house",  "two_house",
                                      "three_house", "four_house", "hotel"};
constexpr Tint kCurrentRent = {0.05f, 0.45f, 0.18f, 1};

// The row of the rent table the estate's rent comes from now: its building level on land,
// the count of its kind its owner holds for malls and bridges; -1 while the bank owns it.
int currentRow(const BoardItem& item, const Board& board) {
  // A bank-owned estate gives -1, which equals no row index, so nothing is highlighted.
  const Player* owner = item.getOwner();
  if (!owner) return -1;
  if (item.getType() == ItemType::LAND) return item.getBuildingCount();
  int owned = 0;
  for (const auto& other : board.getItems()) {
    if (other->getType() == item.getType() && other->getOwner() == owner) ++owned;
  }
  // The count includes the estate itself, so it is at least one. An owner of two malls gets row 1,
  // the row labelled with two malls.
  return owned - 1;
}

}  // namespace

void DeedCard::fill(const BoardItem& item) {
  View& deed = *e.views.deed;
  View& band = *deed.child(0);
  // Estates without a colour of their own get a light grey band, which also replaces the colour
  // left by the previous card.
  if (item.getColor()) {
    const RGBCode& color = *item.getColor();
    band.setTint({color.RCode, color.GCode, color.BCode, 1});
  } else {
    band.setTint({0.85f, 0.85f, 0.85f, 1});
  }
  band.child(0)->setText(squareName(item, e.host.localization));
  std::string facts =
      Localization::compose(e.text("deed_price"), {std::to_string(item.getPrice())});
  if (const Player* owner = item.getOwner()) {
    facts += "  ·  " + Localization::compose(e.text("deed_owner"), {owner->getName()});
  }
  if (View* line = band.child("Facts")) line->setText(facts);
  const int current = currentRow(item, e.board());
  deed.child(1)->setText(e.text("title_deed"));
  const int rents[6] = {item.getLandRent(),        item.getFirstHouseRent(),
                        item.getSecondHouseRent(), item.getThirdHouseRent(),
                        item.getFourthHouseRent(), item.getHotelRent()};
  const ItemType type = item.getType();
  // The table is a flat list of cells, three to a row: the word for rent, the label, the amount.
  // Row 2 therefore uses children 6, 7 and 8.
  View& table = *deed.child(2);
  for (int row = 0; row < 6; ++row) {
    View* label = table.child(row * 3 + 1);
    View* amount = table.child(row * 3 + 2);
    bool shown = true;
    table.child(row * 3)->setText(e.text("rent"));
    // Malls and bridges leave out rents[0] and read one place further on: row 0, for one estate
    // owned, shows rents[1], the value land uses for its first house.
    if (type == ItemType::AVM) {
      // One to four malls of one owner: the first four of the five mall rents.
      shown = row < 4;
      label->setText(Localization::compose(e.text("deed_malls_owned"), {std::to_string(row + 1)}));
      amount->setText(shown ? std::to_string(rents[row + 1]) : "");
    } else if (type == ItemType::BRIDGE) {
      shown = row < 2;
      label->setText(
          Localization::compose(e.text("deed_bridges_owned"), {std::to_string(row + 1)}));
      amount->setText(shown ? "× " + std::to_string(rents[row + 1]) : "");
    } else {
      label->setText(e.text(kRentKeys[row]));
      amount->setText(std::to_string(rents[row]));
    }
    ViewStyle style;
    style.bold = row == current;
    for (int column = 0; column < 3; ++column) {
      View* cell = table.child(row * 3 + column);
      cell->setShown(shown);
      // Rows that are not current get the default tint, which removes a highlight left by the
      // estate shown before.
      cell->setTint(row == current ? kCurrentRent : Tint{});
      cell->setStyle(style);
    }
  }
  deed.child(3)->setText(e.text(type == ItemType::AVM      ? "deed_mall_explanation"
                                : type == ItemType::BRIDGE ? "deed_bridge_explanation"
                                                           : "title_deed_explanation"));
  // Only land carries buildings.
  const bool land = type == ItemType::LAND;
  // The building cost lines are hidden for malls and bridges but still filled below; the mortgage
  // lines, children 9 and 10, stay visible for every kind.
  for (int child = 4; child <= 8; ++child) deed.child(child)->setShown(land);
  deed.child(4)->setText(e.text("costOf_House"));
  deed.child(5)->setText(e.text("each_one") + " " + std::to_string(item.getBuildingCost()));
  deed.child(6)->setText(e.text("costOf_Hotel"));
  deed.child(7)->setText(std::to_string(item.getBuildingCost()));
  deed.child(8)->setText(e.text("sumOf_HotelCost"));
  deed.child(9)->setText(e.text("mortgage"));
  deed.child(10)->setText(std::to_string(item.getMortgage()));
}

}  // namespace zk
