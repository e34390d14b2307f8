/*
 * Keeps a record of the players' worth during the game and turns it into the closing view. A
 * sample is taken at the start, at each throw and once more when the view is shown, while bankrupt
 * seats are noted in the order they leave. Showing the view ranks the players from that order and
 * the final state, fills the table, then draws the chart. With instant presentation nothing is
 * collected on the way, so the chart has only the final sample.
 */
#include "ui/EndOfGame.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "start/BoardView.h"
#include "start/Game.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "turn/GameEvent.h"
#include "ui/EndViews.h"
#include "ui/EventMessages.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

// Everything drawn into the chart carries this tag, so a redraw can remove the old pieces and
// leave the chart's other children alone.
constexpr const char* kChartTag = "chartLine";
constexpr float kLine = 4.f;
constexpr float kInset = 14.f;
constexpr float kMark = 22.f;
constexpr Tint kZeroTint = {0.70f, 0.68f, 0.64f, 1};

View& addPiece(View& chart, Rect rect, Tint tint) {
  View& piece = chart.addChild("Piece", ViewKind::Panel);
  piece.setRect(rect);
  piece.setTint(tint);
  ViewStyle flat;
  flat.radius = 0;
  flat.strokeWidth = 0;
  piece.setStyle(flat);
  piece.setTag(kChartTag);
  return piece;
}

}  // namespace

void EndOfGame::start() {
  if (!e.instant) history_.record(e.game(), e.board());
}

void EndOfGame::onEvent(const GameEvent& event) {
  if (e.instant) return;
  if (event.kind == EventKind::Thrown) history_.record(e.game(), e.board());
  // The order of these entries matters to whoever ranks the players, so seats are appended as they
  // go bankrupt and not sorted.
  if (event.kind == EventKind::Bankrupt) left_.push_back(event.seat);
}

void EndOfGame::show() {
  // This must come before the ranking and the chart: it gives the lines their final worth and
  // ensures that there is at least one sample to draw.
  history_.record(e.game(), e.board());
  rows_ = Ranking::of(e.game(), e.board(), e.state().winner, left_);
  e.need("EndView").setShown(true);
  const Player* winner = e.game().getPlayer(e.state().winner);
  e.need("EndTitle")
      .setText(Localization::compose(e.text("msg_winner"), {winner ? winner->getName() : ""}));
  View& gain = e.need("EndGain");
  gain.setShown(winner && !rows_.empty());
  // The figures come from the first ranked row, which is taken to be the winner's.
  if (winner && !rows_.empty()) {
    const std::int64_t amount = Ranking::gain(rows_.front(), e.game().START_MONEY);
    // The sign is written separately so that a loss gets a true minus character; an amount of -200
    // is negated below and reads as that sign followed by 200.
    const std::string sign = amount < 0 ? "\u2212" : "+";
    gain.setText(Localization::compose(
        e.text("end_gain"),
        {sign + std::to_string(amount < 0 ? -amount : amount), std::to_string(rows_.front().worth),
         std::to_string(e.game().START_MONEY)}));
  }
  const char* headers[] = {"end_player", "end_budget", "end_estates", "end_buildings", "end_worth"};
  View& header = e.need("EndHeader");
  for (std::size_t i = 0; i < std::size(headers); ++i) {
    header.child(EndViews::kColumns[i])->setText(e.text(headers[i]));
  }
  for (int i = 0; i < EndViews::kRows; ++i) {
    View& row = e.need("EndRow" + std::to_string(i));
    // The view has a fixed number of rows, and those beyond the number of ranked players are
    // hidden.
    const bool used = static_cast<std::size_t>(i) < rows_.size();
    row.setShown(used);
    if (used) showRow(row, i + 1, rows_[static_cast<std::size_t>(i)]);
  }
  e.need("EndChartTitle").setText(e.text("end_chart"));
  drawChart();
  View& again = e.need("EndNewGame");
  View& leave = e.need("EndLeave");
  again.child(0)->setText(e.text("main_new"));
  leave.child(0)->setText(e.text("end_leave"));
  again.clearOnClick();
  leave.clearOnClick();
  again.setOnClick([this] { OnNewGameClick(); });
  leave.setOnClick([this] { OnLeaveClick(); });
}

void EndOfGame::showRow(View& row, int place, const Ranking::Row& rank) {
  const Player& player = *e.game().getPlayer(rank.seat);
  std::string name = std::to_string(place) + ". " + player.getName();
  if (rank.bankrupt) name = Localization::compose(e.text("end_bankrupt"), {name});
  row.child("Name")->setText(name);
  row.child("Budget")->setText(std::to_string(rank.budget));
  row.child("Estates")->setText(std::to_string(rank.estates));
  row.child("Buildings")->setText(std::to_string(rank.buildings));
  row.child("Worth")->setText(std::to_string(rank.worth));
  View& mark = *row.child("Mark");
  mark.setSprite("Textures/Owner/" + std::to_string(player.getPlayerNo()));
  mark.setTint(BoardView::colorTint(player.getColor()));
}

void EndOfGame::drawChart() {
  View& chart = e.need("EndChart");
  chart.destroyByTag(kChartTag);
  const auto& lines = history_.lines();
  const std::size_t count = history_.count();
  // Starting from 0 and 1 keeps zero on the scale and makes high greater than low, so yOf does not
  // divide by zero even when every worth is 0.
  std::int64_t low = 0, high = 1;
  for (const auto& line : lines) {
    for (std::int64_t worth : line) {
      low = std::min(low, worth);
      high = std::max(high, worth);
    }
  }
  e.need("EndChartTop").setText(std::to_string(high));
  e.need("EndChartBottom").setText(std::to_string(low));
  e.need("EndChartStart").setText("0");
  // The samples at the start and at the end are not throws, so 42 samples mean 40 throws.
  const std::size_t throws = count > 1 ? count - 2 : 0;
  e.need("EndChartEnd")
      .setText(Localization::compose(e.text("end_throws"), {std::to_string(throws)}));
  const Rect r = chart.rect();
  const float left = r.x + kInset, width = r.w - 2 * kInset;
  // One line thickness is taken off so that a line at the lowest worth still ends inside the
  // inset.
  const float top = r.y + kInset, height = r.h - 2 * kInset - kLine;
  // Screen y grows downwards, so the highest worth lies at the top. With low -500 and high 1500, a
  // worth of 500 gives 1000 / 2000, half way down.
  auto yOf = [&](std::int64_t worth) {
    return top + height * static_cast<float>(high - worth) / static_cast<float>(high - low);
  };
  auto xOf = [&](std::size_t sample) {
    // A single sample would make the divisor zero, so it is placed at the left edge.
    return count > 1 ? left + width * static_cast<float>(sample) / float(count - 1) : left;
  };
  if (low < 0) addPiece(chart, {left, yOf(0), width, 2}, kZeroTint);
  // There are never more columns than steps between samples, and at least one, since the loop
  // below divides by this number.
  const std::size_t columns =
      std::max<std::size_t>(1, std::min<std::size_t>(count - 1, kChartColumns));
  for (std::size_t seat = 0; seat < lines.size(); ++seat) {
    const auto& line = lines[seat];
    const Player* player = e.game().getPlayer(static_cast<int>(seat));
    if (line.empty() || !player) continue;
    const Tint tint = BoardView::colorTint(player->getColor());
    // The samples drawn: evenly spread over the game, and the line's last one.
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k <= columns; ++k) {
      // With 101 samples and 50 columns, k = 0, 1, 2 picks samples 0, 2, 4, and k = 50 picks
      // sample 100.
      const std::size_t sample = k * (count - 1) / columns;
      // A line can be shorter than the longest one; its drawing stops where its own samples end.
      if (sample >= line.size()) break;
      if (at.empty() || at.back() != sample) at.push_back(sample);
    }
    // A short line may end between two picked samples, so its last one is added. The list is not
    // empty here, because sample 0 exists in any line that is not empty.
    if (at.back() != line.size() - 1) at.push_back(line.size() - 1);
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
      const float x0 = xOf(at[k]), x1 = xOf(at[k + 1]);
      const float y0 = yOf(line[at[k]]), y1 = yOf(line[at[k + 1]]);
      // Each step is a level piece at the old worth and then an upright one at the new x. From
      // (10, 100) to (20, 80) these are 14 by 4 at (10, 100) and 4 by 24 at (20, 80); the extra
      // thickness closes the corner.
      addPiece(chart, {x0, y0, x1 - x0 + kLine, kLine}, tint);
      addPiece(chart, {x1, std::min(y0, y1), kLine, std::abs(y1 - y0) + kLine}, tint);
    }
    // The seat's shape at the end of its line tells the lines apart without colour.
    View& end = chart.addChild("End", ViewKind::Image);
    // Half the mark is subtracted and half the line thickness added, which centres the mark on the
    // line's end.
    end.setRect({xOf(at.back()) - kMark / 2 + kLine / 2,
                 yOf(line[at.back()]) - kMark / 2 + kLine / 2, kMark, kMark});
    end.setSprite("Textures/Owner/" + std::to_string(player->getPlayerNo()));
    end.setTint(tint);
    end.setTag(kChartTag);
  }
}

void EndOfGame::OnNewGameClick() {
  // The game type is stored before the scene load is requested, so it is already set when the new
  // scene starts.
  e.host.prefs.setText(GamePrefs::GAME_TYPE, "newGame");
  e.host.scenes.requestLoad(1);
}

void EndOfGame::OnLeaveClick() {
  e.host.scenes.requestLoad(0);
}

}  // namespace zk
