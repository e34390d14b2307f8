/*
 * Tracks which seat holds the device and raises a panel when a decision passes to a different
 * human seat. start() records the first holder without a panel. check() compares the current
 * decider with holder_ and marks how many message lines the old holder leaves behind; show() then
 * lists the lines added since the new holder's own mark. In instant mode both entry points return
 * at once.
 */
#include "ui/HandOver.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "start/Game.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"
#include "ui/HandOverViews.h"

namespace zk {

int HandOver::decider() const {
  const TurnState& s = e.state();
  if (s.shown() || s.gameOver() || s.step == Step::Loading || s.step == Step::Auction) return -1;
  // The receiver decides here, not the player whose turn it is, so the device can change hands in
  // the middle of a turn and go back afterwards.
  if (s.step == Step::TradeAnswer) return s.trade ? s.trade->receiver : -1;
  return e.game().activePlayer;
}

void HandOver::start() {
  if (e.instant) return;
  const int seat = decider();
  const Player* player = e.game().getPlayer(seat);
  if (player && player->getType() == PlayerType::USER) holder_ = seat;
}

void HandOver::check() {
  if (e.instant) return;
  if (e.state().gameOver()) {
    if (View* panel = e.find("HandOverView")) panel->setShown(false);
    return;
  }
  const int seat = decider();
  const Player* player = e.game().getPlayer(seat);
  // A computer seat leaves holder_ alone: person 0, computer 1, then person 0 again raises no
  // panel.
  if (!player || player->getType() != PlayerType::USER || player->isBankrupt()) return;
  if (seat == holder_) return;
  if (holder_ >= 0 && static_cast<std::size_t>(holder_) < seen_.size()) {
    // Marked before holder_ changes. With 12 lines logged now, since() for this seat later starts
    // at index 12.
    seen_[static_cast<std::size_t>(holder_)] = e.messages.lines().size();
  }
  const bool first = holder_ < 0;
  holder_ = seat;
  // The first person to play takes the device from whoever set the game up.
  if (!first) show(seat);
}

std::vector<std::string> HandOver::since(int seat) const {
  const auto& lines = e.messages.lines();
  const std::size_t from =
      seat >= 0 && static_cast<std::size_t>(seat) < seen_.size() ? seen_[std::size_t(seat)] : 0;
  // The clamp gives an empty list, not an iterator past the end, if the log is shorter than the
  // mark.
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

void HandOver::show(int seat) {
  const Player& player = *e.game().getPlayer(seat);
  e.need("HandOverView").setShown(true);
  e.need("HandOverTitle")
      .setText(Localization::compose(e.text("handover_title"), {player.getName()}));
  e.need("HandOverPawn").setSprite(e.c.pawnSpriteFolder + toString(player.getColor()));
  const std::vector<std::string> lines = since(seat);
  e.need("HandOverSince").setText(e.text(lines.empty() ? "handover_nothing" : "handover_since"));
  // The newest lines; the log keeps the older ones.
  const std::size_t keep = std::min<std::size_t>(lines.size(), HandOverViews::kLines);
  std::string text;
  if (keep < lines.size()) text = "\u2026";
  // With 14 lines and kLines at 10, the loop starts at index 4 and an ellipsis stands on a line of
  // its own above them.
  for (std::size_t i = lines.size() - keep; i < lines.size(); ++i) {
    if (!text.empty()) text += '\n';
    text += lines[i];
  }
  e.need("HandOverText").setText(text);
  View& next = e.need("HandOverContinue");
  next.child(0)->setText(e.text("handover_continue"));
  next.clearOnClick();
  next.setOnClick([this] { onContinue(); });
}

void HandOver::onContinue() {
  e.need("HandOverView").setShown(false);
  // The board opens on the next frame, when the input lock looks again.
  e.need("HandOverContinue").clearOnClick();
}

bool HandOver::shown() const {
  const View* panel = e.find("HandOverView");
  return panel && panel->isShown();
}

}  // namespace zk
