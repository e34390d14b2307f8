/*
 * Shows the drawn card and hands the click on its close button to the rules. show needs a card in
 * the state. The dialog's children are reached by position, as picture, text and close button, so
 * their order matters.
 */
#include "ui/CardView.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"
#include "turn/CardRules.h"
#include "ui/GamePresenter.h"

namespace zk {

std::string CardView::cardText(const Card& card) const {
  int square = -1;
  std::string key = CardRules::cardTextKey(card, square);
  std::string param1;
  // The square stays -1 unless cardTextKey sets it; the parameter is then empty.
  if (const BoardItem* item = square >= 0 ? e.board().getItem(square) : nullptr) {
    const std::string& name = item->getName();
    // A name containing "board_" is a localization key and is looked up; other names are shown as
    // they are.
    param1 = name.find("board_") != std::string::npos ? e.host.localization.textOr(name, "") : name;
  }
  return Localization::compose(e.host.localization.textOr(key, ""), {param1});
}

void CardView::show() {
  const Card& card = *e.state().card;
  View& view = e.need("CardChance");
  view.setShown(true);
  view.child(0)->setSprite(card.getCardType() == CardType::CHANCE ? "Textures/Cards/chance"
                                                                  : "Textures/Cards/chest");
  view.child(1)->setText(cardText(card));
  View* close = view.child(2);
  // A computer player's card closes by itself.
  close->setShown(!e.computer.actsNow());
  close->clearOnClick();
  close->setOnClick([this] { e.act("card", [this] { return e.rules.closeDialog(); }); });
}

void CardView::hide() {
  View& view = e.need("CardChance");
  view.setShown(false);
  view.child(2)->clearOnClick();
}

}  // namespace zk
