#include "ui/GameSceneViews.h"

#include <string>

#include "host/View.h"
#include "start/BoardLayout.h"
#include "start/GameBoardCreator.h"

namespace zk {

namespace {

constexpr float kPanelTop = BoardLayout::kSize + 20.f;
constexpr float kSeatWidth = 235.f;
constexpr float kSeatHeight = 120.f;
constexpr Rect kDialog = {150, 200, 700, 600};

View& add(View& parent, const std::string& name, ViewKind kind, Rect rect) {
  View& view = parent.addChild(name, kind);
  view.setRect(rect);
  return view;
}

// A button with its label as child 0 and its icon as child 1.
View& addButton(View& parent, const std::string& name, Rect rect) {
  View& button = add(parent, name, ViewKind::Button, rect);
  add(button, "Label", ViewKind::Label, {rect.x + 60, rect.y, rect.w - 70, rect.h});
  add(button, "Icon", ViewKind::Image, {rect.x + 10, rect.y + rect.h / 2 - 20, 40, 40});
  return button;
}

View& addDialog(View& root, const std::string& name, Rect rect = kDialog) {
  View& dialog = add(root, name, ViewKind::Panel, rect);
  dialog.setShown(false);
  return dialog;
}

void addSquareLayer(View& root, const char* name, ViewKind kind, bool shown) {
  View& layer = root.addChild(name);
  for (int i = 0; i < 40; ++i) {
    View& square = add(layer, std::to_string(i), kind, BoardLayout::square(i));
    square.setShown(shown);
  }
}

void buildBoard(View& root) {
  add(root, "Board", ViewKind::Image, {0, 0, BoardLayout::kSize, BoardLayout::kSize});
  addSquareLayer(root, "Squares", ViewKind::Button, true);
  addSquareLayer(root, "OwnerColors", ViewKind::Image, false);
  addSquareLayer(root, "HomeSprites", ViewKind::Image, false);
  add(root, "Dice1", ViewKind::Image, {380, 440, 100, 100}).setSprite("DiceSides/6");
  add(root, "Dice2", ViewKind::Image, {520, 440, 100, 100}).setSprite("DiceSides/6");
}

void buildSeats(View& root) {
  for (int seat = 0; seat < 4; ++seat) {
    View& pawn = add(root, GameBoardCreator::playerPiyons[seat], ViewKind::Image,
                     BoardLayout::pawnSpot(0, seat));
    pawn.setShown(false);
    float x = 10.f + seat * (kSeatWidth + 10.f);
    Rect seatRect = {x, kPanelTop, kSeatWidth, kSeatHeight};
    View& button = add(root, GameBoardCreator::playerButtons[seat], ViewKind::Button, seatRect);
    button.setShown(false);
    add(button, "Name", ViewKind::Label, {x + 10, kPanelTop + 10, kSeatWidth - 20, 45});
    add(button, "Budget", ViewKind::Label, {x + 10, kPanelTop + 65, kSeatWidth - 20, 45});
    const char* labels[2] = {"BudgetIn", "BudgetOut"};
    for (int i = 0; i < 2; ++i) {
      View& label = add(root, "p" + std::to_string(seat + 1) + labels[i], ViewKind::Label,
                        {x + 10, kPanelTop - 50.f - 45.f * i, kSeatWidth - 20, 40});
      label.setShown(false);
      label.setFlag("Idle", true);
    }
  }
  addButton(root, "RollButton", {350, kPanelTop + kSeatHeight + 40, 300, 110});
  View& pending =
      add(root, "PendingView", ViewKind::Panel, {100, kPanelTop + kSeatHeight + 170, 800, 110});
  pending.setShown(false);
  add(pending, "PendingText", ViewKind::Label, {110, kPanelTop + kSeatHeight + 175, 480, 100});
  addButton(pending, "BtnCancelBuy", {600, kPanelTop + kSeatHeight + 180, 290, 90});
}

void buildDeed(View& root) {
  View& deed = addDialog(root, "Deed", {200, 100, 600, 800});
  View& band = add(deed, "Band", ViewKind::Image, {210, 110, 580, 110});
  add(band, "Name", ViewKind::Label, {220, 150, 560, 60});
  add(deed, "TitleDeed", ViewKind::Label, {220, 115, 560, 35});
  View& table = add(deed, "RentTable", ViewKind::Panel, {220, 230, 560, 300});
  for (int row = 0; row < 6; ++row) {
    float y = 230.f + row * 48.f;
    add(table, "Rent" + std::to_string(row), ViewKind::Label, {220, y, 110, 44});
    add(table, "Level" + std::to_string(row), ViewKind::Label, {330, y, 300, 44});
    add(table, "Amount" + std::to_string(row), ViewKind::Label, {630, y, 150, 44});
  }
  const char* rows[] = {"Explanation", "CostOfHouse", "EachOne",       "CostOfHotel",
                        "HotelCost",   "SumOfHotel",  "MortgageLabel", "Mortgage"};
  const Rect rects[] = {{220, 535, 560, 40}, {220, 580, 400, 36}, {620, 580, 160, 36},
                        {220, 620, 400, 36}, {620, 620, 160, 36}, {220, 660, 560, 36},
                        {220, 700, 400, 36}, {620, 700, 160, 36}};
  for (int i = 0; i < 8; ++i) add(deed, rows[i], ViewKind::Label, rects[i]);
  for (int i = 0; i < 4; ++i) {
    addButton(deed, "DeedButton" + std::to_string(i),
              {210.f + (i % 2) * 295.f, 745.f + (i / 2) * 75.f, 285, 65})
        .setShown(false);
  }
}

void buildDialogs(View& root) {
  View& info = addDialog(root, "InfoView", {150, 300, 700, 400});
  add(info, "InfoText", ViewKind::Label, {170, 320, 660, 250});
  addButton(info, "InfoOK", {350, 590, 300, 90});

  View& buy = addDialog(root, "BuyView", {150, 300, 700, 400});
  add(buy, "BuyInfoText", ViewKind::Label, {170, 320, 660, 250});
  addButton(buy, "BtnBuy", {170, 590, 320, 90});
  addButton(buy, "BtnNotBuy", {510, 590, 320, 90});

  View& jail = addDialog(root, "JailView", {150, 250, 700, 500});
  const char* toggles[3] = {"ToggleWait", "TogglePay", "ToggleUseCard"};
  for (int i = 0; i < 3; ++i) {
    Rect rect = {180, 280.f + i * 110.f, 640, 95};
    View& toggle = add(jail, toggles[i], ViewKind::Toggle, rect);
    add(toggle, "Box", ViewKind::Image, {rect.x + 10, rect.y + 25, 45, 45});
    add(toggle, "Label", ViewKind::Label, {rect.x + 70, rect.y, rect.w - 80, rect.h});
  }
  addButton(jail, "JailOK", {350, 640, 300, 90});

  View& card = addDialog(root, "CardChance", {200, 250, 600, 450});
  add(card, "Picture", ViewKind::Image, {200, 250, 600, 450});
  add(card, "Text", ViewKind::Label, {230, 330, 540, 250});
  addButton(card, "Close", {350, 600, 300, 80});

  View& items = addDialog(root, "PlayerItemsView", {50, 100, 900, 800});
  add(items, "PlayerImage", ViewKind::Image, {70, 120, 100, 100});
  add(items, "PlayerText", ViewKind::Label, {190, 130, 600, 80});
  add(items, "UIDeedContent", ViewKind::Panel, {70, 240, 860, 540});
  addButton(items, "PlayerViewClose", {350, 800, 300, 80});

  // The small deed card that estate lists copy.
  View& deed = addDialog(root, "UIDeed", {0, 0, 100, 130});
  add(deed, "Band", ViewKind::Image, {0, 0, 100, 30});
  add(deed, "Name", ViewKind::Label, {5, 35, 90, 40});
  add(deed, "Price", ViewKind::Label, {5, 80, 90, 40});
  add(deed, "Tick", ViewKind::Toggle, {70, 100, 25, 25});
  add(deed, "Owner", ViewKind::Image, {5, 100, 25, 25});
}

}  // namespace

void GameSceneViews::build(View& root) {
  root.setRect({0, 0, kWidth, kHeight});
  buildBoard(root);
  buildSeats(root);
  buildDeed(root);
  buildDialogs(root);
  View& error = add(root, "StartError", ViewKind::Label, {50, 400, BoardLayout::kSize - 100, 200});
  error.setShown(false);
}

}  // namespace zk
