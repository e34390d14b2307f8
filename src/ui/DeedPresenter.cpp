/*
 * Connects the title deed card and the players' estate lists to the game's rules. Opening a card
 * fills it, asks the estate rules which icons belong in its four button slots, and binds each slot
 * to a handler. Most handlers pass a rules call through the presenter's act function, while a
 * trade goes to the trade presenter and a cancel only hides the card. The estate list is laid out
 * afresh at each opening, and its cards are destroyed when it closes.
 */
#include "ui/DeedPresenter.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/GameBoardCreator.h"
#include "ui/EventMessages.h"
#include "ui/GamePresenter.h"

namespace zk {

void DeedPresenter::start() {
  // The handlers keep plain pointers to the players, so the players must exist before this runs
  // and outlive their buttons.
  for (const auto& player : e.game().players) {
    Player* p = player.get();
    if (View* button = e.find(p->getPlayerButton())) {
      button->setOnClick([this, p] { drawPlayerItemsDialog(*p); });
    }
  }
  if (View* cancel = e.find("BtnCancelBuy")) {
    cancel->setOnClick([this] {
      // The button stays bound for the whole game, so a click at any other step is ignored here.
      if (e.state().step != Step::PendingBuy) return;
      e.need("Deed").setShown(false);
      e.act("cancel buy", [this] { return e.rules.declineBuy(); });
    });
  }
}

void DeedPresenter::drawAlertDialog(BoardItem& item, bool move) {
  showDeed(item.getBoardOrder(), move);
}

void DeedPresenter::showDeed(int boardItemNo, bool move) {
  BoardItem* item = e.board().getItem(boardItemNo);
  if (!item || boardItemNo < 0 || boardItemNo > 39) return;
  // With instant presentation nobody reads the card: its buttons are all that is used.
  if (!e.instant) deedCard.fill(*item);
  e.views.deed->setShown(true);
  // The buttons are bound even with instant presentation, because they are still used when the
  // card's text is not filled in.
  buttonControl(*item, move);
}

std::string DeedPresenter::buttonText(Icon icon, const BoardItem& item) const {
  const std::string label = e.text(DeedKeys[icon]);
  switch (icon) {
    case EstateRules::BUY:
      return label + " " + std::to_string(item.getPrice());
    // The rent is worked out with the dice of the current turn, so the label is right only while
    // that throw stands.
    case EstateRules::PAY_RENT: {
      const Player* owner = item.getOwner();
      return Localization::compose(
          e.text("pay_rent_to"),
          {std::to_string(item.getItemRent(e.state().dice1, e.state().dice2)),
           owner ? owner->getName() : ""});
    }
    case EstateRules::BUILD:
      return label + " " + EventMessages::signedAmount(item.getBuildingCost(), false);
    case EstateRules::SELL:
      // A building sells for half its cost: one that cost 100 shows a gain of 50. The flag is true
      // for money coming in and false for money going out.
      return label + " " + EventMessages::signedAmount(item.getBuildingCost() / 2, true);
    case EstateRules::MORTGAGE:
      return label + " " + EventMessages::signedAmount(item.getMortgage(), true);
    case EstateRules::REDEEM:
      return label + " " + EventMessages::signedAmount(item.getRedeemCost(), false);
    default:
      return label;
  }
}

// The icon's value indexes both DeedKeys and DeedSprites, so the two arrays must keep the order of
// the Icon enum. NONE must not get here; buttonControl skips it.
void DeedPresenter::setButton(int index, Icon icon, const BoardItem& item,
                              std::function<void()> onClick) {
  View& button = *e.views.deedButtons[index];
  button.setShown(true);
  button.child(0)->setText(buttonText(icon, item));
  button.child(1)->setSprite(std::string("Textures/Deed/") + DeedSprites[icon]);
  button.setOnClick(std::move(onClick));
}

void DeedPresenter::buttonControl(BoardItem& item, bool move) {
  View& deed = *e.views.deed;
  // All slots are emptied first, because the loop below passes over NONE and would otherwise leave
  // the previous estate's button visible and bound.
  for (View* button : e.views.deedButtons) {
    button->clearOnClick();
    button->setShown(false);
  }
  const int square = item.getBoardOrder();
  // The trade handler keeps this pointer and the others keep the square number, since they run
  // after this method has returned. The board item must live as long as the card can be clicked.
  BoardItem* target = &item;
  const EstateRules::Buttons buttons = e.rules.estates.buttonControl(item, move);
  for (int i = 0; i < 4; ++i) {
    const Icon icon = buttons[static_cast<std::size_t>(i)];
    if (icon == EstateRules::NONE) continue;
    // An action on a touched estate closes the card first; a landing's card closes when the
    // game moves on.
    auto onEstate = [this, &deed](const char* what, std::function<Outcome()> action) {
      // The handler copies the action and the name pointer. The name must be a string literal, as
      // it is below, so that the pointer is still valid at the click.
      return [this, &deed, what, action] {
        deed.setShown(false);
        e.act(what, action);
      };
    };
    std::function<void()> onClick;
    switch (icon) {
      case EstateRules::BUY:
        // Buying, auctioning and paying rent leave the card open when clicked, unlike the actions
        // wrapped by onEstate.
        onClick = [this] { e.act("buy", [this] { return e.rules.buy(); }); };
        break;
      case EstateRules::AUCTION:
        onClick = [this] { e.act("auction", [this] { return e.rules.declineBuy(); }); };
        break;
      case EstateRules::PAY_RENT:
        onClick = [this] { e.act("pay rent", [this] { return e.rules.payRent(); }); };
        break;
      case EstateRules::TRADE:
        onClick = [this, target] { trades.OnOfferButtonClick(*target); };
        break;
      case EstateRules::BUILD:
        onClick = onEstate("build", [this, square] { return e.rules.build(square); });
        break;
      case EstateRules::SELL:
        onClick = onEstate("sell", [this, square] { return e.rules.sell(square); });
        break;
      case EstateRules::MORTGAGE:
        onClick = onEstate("mortgage", [this, square] { return e.rules.mortgage(square); });
        break;
      case EstateRules::REDEEM:
        onClick = onEstate("redeem", [this, square] { return e.rules.redeem(square); });
        break;
      default:
        // Any icon without a case of its own, such as cancel, closes the card and leaves the game
        // as it is.
        onClick = [&deed] { deed.setShown(false); };
        break;
    }
    setButton(i, icon, item, std::move(onClick));
  }
}

void DeedPresenter::DestroyUIDeeds() {
  deeds.DestroyUIDeeds();
}

void DeedPresenter::drawPlayerItemsDialog(Player& player) {
  View& dialog = e.need("PlayerItemsView");
  dialog.setShown(true);
  e.need("PlayerImage").setSprite(e.c.pawnSpriteFolder + toString(player.getColor()));
  e.need("PlayerText").setText(player.getName());
  View& content = e.need("UIDeedContent");
  const float w = e.need("UIDeed").rect().w, h = e.need("UIDeed").rect().h, gap = 10.f;
  // Clears the cards of a list that is still open, so that switching from one player to another
  // does not stack two sets.
  DestroyUIDeeds();
  // Cards in board order, a colour group together; a group that does not fit moves on.
  float x = 0, y = 0;
  std::string group;
  for (const auto& item : e.board().getItems()) {
    if (!item->isEstate() || item->getOwner() != &player) continue;
    // A change of group adds 20 to the usual gap of 10. With cards 100 wide in a width of 450, two
    // of one group sit at 0 and 110, and the next group starts at 240.
    if (!group.empty() && item->getGroupCode() != group) x += gap * 2;
    // Tested for each card after the group gap is added, so a wrapped card starts at 0 without
    // that gap.
    if (x + w > content.rect().w) {
      x = 0;
      y += h + gap;
    }
    group = item->getGroupCode();
    deeds.MakeUIDeed(*item, x, y, content, true, false, false);
    x += w + gap;
  }
  View& close = e.need("PlayerViewClose");
  close.clearOnClick();
  close.setOnClick([this, &dialog, &close] {
    DestroyUIDeeds();
    dialog.setShown(false);
    close.clearOnClick();
  });
}

}  // namespace zk
