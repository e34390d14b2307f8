#include "ui/GameSceneViews.h"

#include <algorithm>
#include <string>

#include "start/BoardLayout.h"
#include "start/GameBoardCreator.h"
#include "ui/AuctionViews.h"
#include "ui/BoardFaceViews.h"
#include "ui/ComputerViews.h"
#include "ui/DeedPresenter.h"
#include "ui/EndViews.h"
#include "ui/GameSpeed.h"
#include "ui/HandOverViews.h"
#include "ui/HoverCard.h"
#include "ui/MessageViews.h"
#include "ui/TradeViews.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

constexpr float kBoard = BoardLayout::kSize;
constexpr Tint kIncome = {0.10f, 0.55f, 0.22f, 1};
constexpr Tint kExpense = {0.78f, 0.12f, 0.12f, 1};
constexpr Tint kPendingTint = {1.f, 0.95f, 0.82f, 1};

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

void addSquareLayer(View& root, const char* name, ViewKind kind, bool shown) {
  View& layer = root.addChild(name);
  for (int i = 0; i < 40; ++i) {
    const GameSceneViews::SquareParts parts = GameSceneViews::squareParts(i);
    Rect rect = parts.square;
    if (kind == ViewKind::Image) {
      rect = std::string(name) == "OwnerColors" ? parts.owner : parts.building;
    }
    add(layer, std::to_string(i), kind, rect).setShown(shown);
  }
}

void buildBoard(View& root) {
  BoardFaceViews::build(root);
  addSquareLayer(root, "Squares", ViewKind::Button, true);
  addSquareLayer(root, "OwnerColors", ViewKind::Image, false);
  addSquareLayer(root, "HomeSprites", ViewKind::Image, false);
  ViewStyle thrown;
  thrown.tumbles = true;
  const Rect dice[2] = {{385, 530, 105, 105}, {510, 530, 105, 105}};
  for (int i = 0; i < 2; ++i) {
    View& die = add(root, "Dice" + std::to_string(i + 1), ViewKind::Image, dice[i]);
    die.setSprite("DiceSides/6");
    die.setStyle(thrown);
  }
}

void addShortcuts(View* view, const std::string& keys, const std::string& icon = "") {
  if (!view) return;
  for (char key : keys) view->addShortcut(key, icon);
}

std::string deedIcon(DeedPresenter::Icon icon) {
  return std::string("Textures/Deed/") + DeedPresenter::DeedSprites[icon];
}

// Keys for the common answers: R or Space rolls, B buys, N declines, Y or Enter confirms,
// C or Backspace cancels; S changes the speed, F finishes the running animation. A dialog's
// keys act only while it is the dialog on top.
void bindShortcuts(View& root) {
  addShortcuts(root.find("RollButton"), "r \r");
  addShortcuts(root.find(GameSpeed::kButton), "s");
  addShortcuts(root.find(GameSpeed::kSkip), "f");
  addShortcuts(root.find("BtnBuy"), "by\r");
  addShortcuts(root.find("BtnNotBuy"), "nc\b");
  for (const char* confirm : {"InfoOK", "JailOK"}) addShortcuts(root.find(confirm), "y\r");
  if (View* card = root.find("CardChance")) addShortcuts(card->child("Close"), "y\r");
  for (const char* cancel : {"PlayerViewClose", "BtnCancelBuy"}) {
    addShortcuts(root.find(cancel), "c\b");
  }
  for (int i = 0; i < 4; ++i) {
    View* button = root.find("DeedButton" + std::to_string(i));
    addShortcuts(button, "by\r", deedIcon(EstateRules::BUY));
    addShortcuts(button, "n", deedIcon(EstateRules::AUCTION));
    addShortcuts(button, "y\r", deedIcon(EstateRules::PAY_RENT));
    addShortcuts(button, "c\b", deedIcon(EstateRules::CANCEL));
  }
}

void buildSeats(View& root) {
  for (int seat = 0; seat < 4; ++seat) {
    View& pawn = add(root, GameBoardCreator::playerPiyons[seat], ViewKind::Image,
                     BoardLayout::pawnSpot(0, seat));
    pawn.setShown(false);
    View& button = add(root, GameBoardCreator::playerButtons[seat], ViewKind::Button);
    button.setShown(false);
    label(button, "Name", {}, TextAlign::Left);
    label(button, "Budget", {}, TextAlign::Left);
    add(button, "Pawn", ViewKind::Image);
    const char* labels[2] = {"BudgetIn", "BudgetOut"};
    for (int i = 0; i < 2; ++i) {
      View& money = add(root, "p" + std::to_string(seat + 1) + labels[i], ViewKind::Label);
      money.setShown(false);
      money.setFlag("Idle", true);
      money.setTint(i == 0 ? kIncome : kExpense);
    }
  }
  View& roll = addButton(root, "RollButton");
  roll.child(1)->setSprite("Textures/UI/roll");
  addButton(root, GameSpeed::kButton);
  addButton(root, GameSpeed::kSkip).child(1)->setSprite("Textures/UI/skip");
  View& pending = add(root, "PendingView", ViewKind::Panel);
  pending.setShown(false);
  pending.setTint(kPendingTint);
  label(pending, "PendingText", {}, TextAlign::Left);
  ViewStyle owed;
  owed.bold = true;
  label(pending, "PendingOwed", {}, TextAlign::Left).setStyle(owed);
  addButton(pending, "BtnCancelBuy");
}

void buildDeed(View& root) {
  View& deed = addDialog(root, "Deed", {200, 130, 600, 740});
  View& band = add(deed, "Band", ViewKind::Image, {212, 142, 576, 92});
  label(band, "Name", {222, 146, 556, 56}, TextAlign::Center);
  // The price and, on an owned estate, its owner.
  label(band, "Facts", {222, 202, 556, 30}, TextAlign::Center);
  label(deed, "TitleDeed", {220, 240, 560, 32}, TextAlign::Center);
  View& table = add(deed, "RentTable", ViewKind::Panel, {220, 276, 560, 240});
  for (int row = 0; row < 6; ++row) {
    float y = 276.f + row * 40.f;
    label(table, "Rent" + std::to_string(row), {224, y, 100, 38}, TextAlign::Left);
    label(table, "Level" + std::to_string(row), {326, y, 300, 38}, TextAlign::Left);
    label(table, "Amount" + std::to_string(row), {630, y, 146, 38}, TextAlign::Right);
  }
  struct Row {
    const char* name;
    Rect rect;
    TextAlign align;
  };
  const Row rows[] = {
      {"Explanation", {220, 520, 560, 58}, TextAlign::Center},
      {"CostOfHouse", {220, 584, 270, 34}, TextAlign::Left},
      {"EachOne", {490, 584, 290, 34}, TextAlign::Right},
      {"CostOfHotel", {220, 620, 180, 34}, TextAlign::Left},
      {"HotelCost", {400, 620, 130, 34}, TextAlign::Right},
      {"SumOfHotel", {540, 620, 240, 34}, TextAlign::Right},
      {"MortgageLabel", {220, 656, 400, 34}, TextAlign::Left},
      {"Mortgage", {620, 656, 160, 34}, TextAlign::Right},
  };
  for (const Row& row : rows) label(deed, row.name, row.rect, row.align);
  for (int i = 0; i < 4; ++i) {
    addButton(deed, "DeedButton" + std::to_string(i),
              {212.f + (i % 2) * 292.f, 702.f + (i / 2) * 80.f, 284, 70})
        .setShown(false);
  }
}

void buildDialogs(View& root) {
  View& info = addDialog(root, "InfoView", {150, 300, 700, 400});
  add(info, "InfoText", ViewKind::Label, {175, 325, 650, 245});
  addButton(info, "InfoOK", {350, 590, 300, 90});

  View& buy = addDialog(root, "BuyView", {150, 300, 700, 400});
  add(buy, "BuyInfoText", ViewKind::Label, {175, 325, 650, 245});
  addButton(buy, "BtnBuy", {170, 590, 320, 90});
  addButton(buy, "BtnNotBuy", {510, 590, 320, 90});

  View& jail = addDialog(root, "JailView", {150, 250, 700, 500});
  const char* toggles[3] = {"ToggleWait", "TogglePay", "ToggleUseCard"};
  for (int i = 0; i < 3; ++i) {
    Rect rect = {180, 280.f + i * 110.f, 640, 95};
    View& toggle = add(jail, toggles[i], ViewKind::Toggle, rect);
    add(toggle, "Box", ViewKind::Image, {rect.x + 15, rect.y + 25, 45, 45});
    label(toggle, "Label", {rect.x + 75, rect.y + 5, rect.w - 90, rect.h - 10}, TextAlign::Left);
  }
  addButton(jail, "JailOK", {350, 630, 300, 90});

  View& card = addDialog(root, "CardChance", {200, 275, 600, 450});
  add(card, "Picture", ViewKind::Image, {200, 275, 600, 450});
  add(card, "Text", ViewKind::Label, {240, 385, 520, 220});
  addButton(card, "Close", {350, 620, 300, 80});

  View& items = addDialog(root, "PlayerItemsView", {50, 100, 900, 800});
  add(items, "PlayerImage", ViewKind::Image, {120, 115, 96, 96});
  label(items, "PlayerText", {280, 130, 600, 66}, TextAlign::Left);
  add(items, "UIDeedContent", ViewKind::Panel, {70, 230, 860, 550});
  addButton(items, "PlayerViewClose", {350, 795, 300, 85});

  // The small deed card that estate lists copy (a template, never shown itself).
  View& deed = add(root, "UIDeed", ViewKind::Panel, {0, 0, 100, 130});
  deed.setShown(false);
  viewbuild::cardPaper(deed);
  add(deed, "Band", ViewKind::Image, {0, 0, 100, 30});
  add(deed, "Name", ViewKind::Label, {4, 32, 92, 48});
  add(deed, "Price", ViewKind::Label, {4, 80, 92, 22});
  add(deed, "Tick", ViewKind::Toggle, {70, 102, 26, 26});
  add(deed, "Owner", ViewKind::Image, {4, 102, 26, 26});
  add(deed, "Mark", ViewKind::Image, {70, 2, 26, 26}).setShown(false);
}

// Moves a view so that its top left corner lands on (x, y); it keeps its size and its
// children move with it.
void moveTo(View& view, float x, float y) {
  view.moveBy(x - view.rect().x, y - view.rect().y);
}

void setRect(View* view, Rect rect) {
  if (view) view->setRect(rect);
}

// A button's label beside its icon.
void placeButton(View* button, Rect rect, float iconSize = 44) {
  if (!button) return;
  button->setRect(rect);
  const float icon = std::min(rect.h - 20.f, iconSize);
  setRect(button->child(1), {rect.x + 14, rect.y + (rect.h - icon) / 2, icon, icon});
  setRect(button->child(0), {rect.x + 24 + icon, rect.y + 4, rect.w - 38 - icon, rect.h - 8});
}

void placeSeat(View& root, int seat, Rect rect) {
  View* button = root.child(GameBoardCreator::playerButtons[seat]);
  if (button) {
    button->setRect(rect);
    // The pawn is drawn at the left, in a square of 60 % of the height.
    const float left = rect.x + rect.h * 0.72f;
    const float w = rect.x + rect.w - 10 - left;
    setRect(button->child(0), {left, rect.y + rect.h * 0.08f, w, rect.h * 0.42f});
    setRect(button->child(1), {left, rect.y + rect.h * 0.50f, w, rect.h * 0.42f});
    const float side = rect.h * 0.56f;
    setRect(button->child("Pawn"),
            {rect.x + rect.h * 0.36f - side / 2, rect.y + (rect.h - side) / 2, side, side});
  }
  const char* labels[2] = {"BudgetIn", "BudgetOut"};
  for (const char* suffix : labels) {
    const std::string name = "p" + std::to_string(seat + 1) + suffix;
    View* money = root.child(name);
    if (!money) continue;
    const Rect before = money->rect();
    const Rect after = {rect.x, rect.y - 44, rect.w, 40};
    money->setRect(after);
    // A label being animated right now moves along with its template.
    for (const auto& child : root.children()) {
      if (child->name() == name + "Anim") {
        child->moveBy(after.x - before.x, after.y - before.y);
      }
    }
  }
}

// Narrower than this, a button of the speed row shows no icon.
constexpr float kIconlessButton = 240;

// Narrower than this, the pending panel's cancel button goes below its texts.
constexpr float kPendingWide = 700;
float pendingHeight(float width) {
  return width < kPendingWide ? 250.f : 150.f;
}

void placePending(View& root, Rect rect) {
  View* pending = root.child("PendingView");
  if (!pending) return;
  pending->setRect(rect);
  const bool stacked = rect.w < kPendingWide;
  const float textW = stacked ? rect.w - 32 : rect.w - 300;
  const float textH = stacked ? 100.f : rect.h - 58;
  setRect(pending->child("PendingOwed"), {rect.x + 16, rect.y + 8, textW, 40});
  setRect(pending->child("PendingText"), {rect.x + 16, rect.y + 50, textW, textH});
  placeButton(pending->child("BtnCancelBuy"),
              stacked ? Rect{rect.x + (rect.w - 260) / 2, rect.y + rect.h - 90, 260, 80}
                      : Rect{rect.x + rect.w - 276, rect.y + 15, 260, rect.h - 30});
}

// The seats' row is laid out for four; fewer seats sit in its middle.
float seatRowShift(int seats, float seatW) {
  return (4 - std::clamp(seats, 1, 4)) * (seatW + 10.f) / 2;
}

void layoutPortrait(View& root, float height, int seats) {
  // The panel's rows sit in the middle of the room below the board.
  constexpr float kRows = 130 + 20 + 90 + 20 + 130 + 30 + 150;
  const float top = kBoard + std::max(50.f, (height - kBoard - kRows) / 2);
  const float seatW = 235, seatH = 130;
  const float x0 = 10.f + seatRowShift(seats, seatW);
  for (int seat = 0; seat < 4; ++seat) {
    placeSeat(root, seat, {x0 + seat * (seatW + 10.f), top, seatW, seatH});
  }
  MessageViews::placeLine(root, {10, top + seatH + 20, GameSceneViews::kWidth - 20, 90});
  placeButton(root.child("RollButton"), {330, top + seatH + 130, 340, 130}, 90);
  placeButton(root.child(GameSpeed::kButton), {5, top + seatH + 150, 315, 90});
  placeButton(root.child(GameSpeed::kSkip), {680, top + seatH + 150, 315, 90});
  placePending(root, {100, top + seatH + 290, 800, 150});
}

// Returns the bottom of the seats' block.
float layoutLandscape(View& root, float width, int seats) {
  const float left = kBoard + 20;
  const float panel = width - kBoard - 40;
  float y = 60;
  if (panel >= GameSceneViews::kSeatRowPanel) {
    const float seatW = (panel - 30) / 4, seatH = seatW * 130 / 235;
    const float x0 = left + seatRowShift(seats, seatW);
    for (int seat = 0; seat < 4; ++seat) {
      placeSeat(root, seat, {x0 + seat * (seatW + 10.f), y, seatW, seatH});
    }
    y += seatH;
  } else {
    // Two by two in a narrow panel; the money labels rise into the gap above each row.
    const float seatW = (panel - 10) / 2, seatH = std::min(130.f, seatW * 130 / 235);
    for (int seat = 0; seat < 4; ++seat) {
      const float row = static_cast<float>(seat / 2) * (seatH + 50);
      placeSeat(root, seat, {left + (seat % 2) * (seatW + 10.f), y + row, seatW, seatH});
    }
    y += (seats > 2 ? 2 * seatH + 50 : seatH);
  }
  const float seatsBottom = y;
  // Below two rows of seats, a window of 16:10 has room left for the buttons only if they
  // are lower.
  const bool compact = panel < GameSceneViews::kSeatRowPanel;
  const float rollH = compact ? 110 : 130, rowH = compact ? 70 : 80;
  placeButton(root.child("RollButton"), {left + (panel - 340) / 2, y + 30, 340, rollH}, 90);
  y += rollH + 45;
  // The speed and skip buttons share a row below it; in a narrow panel their texts take the
  // icons' room.
  const float half = (panel - 10) / 2;
  const float icon = half < kIconlessButton ? 0.f : 44.f;
  placeButton(root.child(GameSpeed::kButton), {left, y, half, rowH}, icon);
  placeButton(root.child(GameSpeed::kSkip), {left + half + 10, y, half, rowH}, icon);
  y += rowH + 25;
  const float pendingH = pendingHeight(panel);
  placePending(root, {left, y, panel, pendingH});
  MessageViews::placeLine(root, {left, y + pendingH + 20, panel, 110});
  return seatsBottom;
}

// Dialogs sit in the middle of their area when they fit there, else in the middle of the
// whole design space.
void placeDialogs(View& root, Rect area, Rect whole) {
  for (const auto& child : root.children()) {
    if (!child->isModal()) continue;
    const Rect r = child->rect();
    const Rect& in = r.w <= area.w - 20 && r.h <= area.h - 20 ? area : whole;
    moveTo(*child, in.x + (in.w - r.w) / 2, in.y + (in.h - r.h) / 2);
  }
}

}  // namespace

GameSceneViews::SquareParts GameSceneViews::squareParts(int index) {
  SquareParts p;
  const int i = ((index % 40) + 40) % 40;
  const Rect s = BoardLayout::square(i);
  p.square = s;
  if (i % 10 == 0) {
    // Corners carry a picture and a name, no band, price or owner.
    p.name = {s.x + 6, s.y + s.h - 46, s.w - 12, 40};
    p.building = {s.x + 25, s.y + 8, s.w - 50, s.h - 58};
    p.band = {s.x, s.y, 0, 0};
    p.price = p.band;
    p.owner = p.band;
    return p;
  }
  constexpr float band = 24, badge = 24, mark = 36;
  // The building badge is centred on the band and juts out of it; names keep clear of it.
  constexpr float clear = band + (mark - band) / 2 + 2;
  const int side = i / 10;  // 0 bottom, 1 left, 2 top, 3 right: the inner edge faces the centre
  if (side == 0 || side == 2) {
    const bool bottom = side == 0;
    p.band = {s.x, bottom ? s.y : s.y + s.h - band, s.w, band};
    // The owner's mark and the price share the outer edge; the name has the rest.
    const float outer = bottom ? s.y + s.h - badge - 3 : s.y + 3;
    p.owner = {s.x + 3, outer, badge, badge};
    p.price = {s.x + badge + 5, outer + 2, s.w - badge - 8, 20};
    p.name = {s.x + 3, bottom ? s.y + clear : s.y + badge + 5, s.w - 6, s.h - clear - badge - 6};
  } else {
    const bool left = side == 1;
    p.band = {left ? s.x + s.w - band : s.x, s.y, band, s.h};
    const float x0 = left ? s.x + 3 : s.x + clear;
    const float w = s.w - clear - 3;
    p.name = {x0, s.y + 2, w, 48};
    p.price = {left ? x0 + badge + 4 : x0, s.y + s.h - 29, w - badge - 4, 26};
    p.owner = {left ? x0 : x0 + w - badge, s.y + s.h - badge - 4, badge, badge};
  }
  p.building = {p.band.x + (p.band.w - mark) / 2, p.band.y + (p.band.h - mark) / 2, mark, mark};
  return p;
}

void GameSceneViews::build(View& root) {
  buildBoard(root);
  buildSeats(root);
  MessageViews::build(root);
  HoverCard::build(root);
  buildDeed(root);
  buildDialogs(root);
  buildTradeViews(root);
  buildAuctionViews(root);
  ComputerViews::build(root);
  // Over every dialog: they cover the whole scene.
  HandOverViews::build(root);
  EndViews::build(root);
  // On paper over the board's centre, so neither the board nor the dice show through.
  View& refusal = add(root, "StartErrorPanel", ViewKind::Panel, {140, 380, 720, 340});
  refusal.setShown(false);
  refusal.setModal(true);
  refusal.setTint(kPendingTint);
  label(refusal, "StartError", {170, 410, 660, 280}, TextAlign::Center);
  bindShortcuts(root);
  layout(root, kWidth / kHeight);
}

void GameSceneViews::showSeatPawns(View& root) {
  for (int seat = 0; seat < 4; ++seat) {
    View* button = root.child(GameBoardCreator::playerButtons[seat]);
    const View* pawn = root.child(GameBoardCreator::playerPiyons[seat]);
    View* picture = button ? button->child("Pawn") : nullptr;
    if (picture && pawn) picture->setSprite(pawn->sprite());
  }
}

GameSceneViews::Space GameSceneViews::space(float aspect) {
  if (!(aspect > 0)) aspect = kWidth / kHeight;
  // The design space has the window's shape: the board's 1000 units fill the shorter side
  // unless the panels would be left too little room beside or below it.
  const float landscapeW = std::max(kLandscapeHeight * aspect, kBoard + kLandscapePanel);
  const float portraitH = std::max(kWidth / aspect, kHeight);
  const Space landscape = {true, landscapeW, landscapeW / aspect};
  const Space portrait = {false, portraitH * aspect, portraitH};
  // The layout that draws the board larger in this window.
  return landscape.h <= portrait.h ? landscape : portrait;
}

void GameSceneViews::layout(View& root, float aspect, int seats) {
  const Space chosen = space(aspect);
  const Rect whole = {0, 0, chosen.w, chosen.h};
  root.setRect(whole);
  if (chosen.landscape) {
    const float top = layoutLandscape(root, chosen.w, seats);
    placeDialogs(root, {kBoard, top + 10, chosen.w - kBoard, chosen.h - top - 10}, whole);
  } else {
    layoutPortrait(root, chosen.h, seats);
    const Rect board = {0, 0, kBoard, kBoard};
    placeDialogs(root, board, board);
  }
  for (const char* cover : {"HandOverView", "EndView"}) viewbuild::coverScene(root, cover);
}

}  // namespace zk
