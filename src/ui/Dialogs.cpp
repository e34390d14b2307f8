/*
 * Shows and hides the buy view and the information box. Showing one sets its texts and binds its
 * buttons to rules calls made through the presenter's act function. The buttons do not hide the
 * view themselves: the separate hide methods do that and also unbind them, so a hidden view has no
 * handler left.
 */
#include "ui/Dialogs.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "start/Game.h"
#include "ui/GamePresenter.h"

namespace zk {

void Dialogs::drawBuyView() {
  e.need("Deed").setShown(false);
  e.need("BuyView").setShown(true);
  e.need("BuyInfoText").setText(e.text("not_enough_budget"));
  View& btnBuy = e.need("BtnBuy");
  View& btnNotBuy = e.need("BtnNotBuy");
  btnBuy.child(0)->setText(e.text("buy_land"));
  btnNotBuy.child(0)->setText(e.text("menu_cancel"));
  // Old handlers are dropped before the new ones are bound, so drawing the view twice still leaves
  // one action per click.
  btnBuy.clearOnClick();
  btnNotBuy.clearOnClick();
  btnBuy.setOnClick([this] { e.act("buy view", [this] { return e.rules.buy(); }); });
  btnNotBuy.setOnClick([this] { e.act("buy view", [this] { return e.rules.declineBuy(); }); });
}

void Dialogs::hideBuyView() {
  e.need("BuyView").setShown(false);
  e.need("BtnBuy").clearOnClick();
  e.need("BtnNotBuy").clearOnClick();
}

std::string Dialogs::infoText() const {
  const TurnState& s = e.state();
  const Player* subject = e.game().getPlayer(s.infoSubject);
  // Without a subject the text falls back to the person's wording, which needs no bankrupt
  // player's name.
  const bool person = !subject || subject->getType() == PlayerType::USER;
  const std::string name = subject ? subject->getName() : "";
  switch (s.info) {
    case InfoKind::NotEnoughMoney:
      return e.text("not_enough_money_to_pay_rent");
    case InfoKind::Bankrupt:
      return person ? e.text("was_bankrupt")
                    : Localization::compose(e.text("was_bankrupt_other"), {name});
    case InfoKind::BankruptAndWon: {
      const Player* winner = e.game().getPlayer(s.winner);
      const std::string winnerName = winner ? winner->getName() : "";
      if (person) return Localization::compose(e.text("was_bankrupt_win_player"), {winnerName});
      // The order of the arguments belongs to the translated text: the bankrupt player, the
      // winner, then the bank's estate price.
      return Localization::compose(
          e.text("was_bankrupt_other_win_player"),
          {name, winnerName, std::to_string(e.rules.turn.bank.getEstatePrice())});
    }
  }
  // Reached only when the step's info matches none of the kinds above.
  return "";
}

void Dialogs::showInfo() {
  e.need("InfoView").setShown(true);
  e.need("InfoText").setText(infoText());
  View& ok = e.need("InfoOK");
  ok.clearOnClick();
  ok.setOnClick([this] { e.act("information box", [this] { return e.rules.closeDialog(); }); });
}

void Dialogs::hideInfo() {
  // The deed card goes too, so a card opened under the box does not stay behind.
  e.need("Deed").setShown(false);
  e.need("InfoView").setShown(false);
  e.need("InfoOK").clearOnClick();
}

}  // namespace zk
