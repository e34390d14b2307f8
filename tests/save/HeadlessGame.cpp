#include "HeadlessGame.h"

#include "../start/NewGamePrefs.h"
#include "start/GameBoardCreator.h"

namespace zk::test {

HeadlessGame::HeadlessGame(const std::string& dataDir, std::uint64_t seed, int players)
    : host(Host::testOptions(dataDir, seed)), board(host.files, host.random, host.log) {
  newGamePrefs(host.prefs, players, 0, false);
  error_ = GameBoardCreator::newGame(game, board, host.prefs, host.random);
  rules = std::make_unique<GameRules>(game, host.random);
  if (error_.empty()) rules->turn.begin();
}

HeadlessGame::HeadlessGame(const std::string& dataDir, const std::string& text, std::uint64_t seed)
    : host(Host::testOptions(dataDir, seed)), board(host.files, host.random, host.log) {
  ResumePoint point;
  error_ = BackupManager::readText(text, game, board, point);
  if (!error_.empty()) return;
  rules = std::make_unique<GameRules>(game, host.random);
  GameRestorer::resume(*rules, point);
}

std::string HeadlessGame::save() const {
  return BackupManager::returnGame(game, rules->state(),
                                   BackupManager::keptTexts(rules->turn.cards));
}

bool HeadlessGame::step() {
  const TurnState& state = rules->state();
  if (state.gameOver()) return false;
  std::optional<GameAction> action = policy.choose(*rules);
  if (!action) {
    stalled_ = true;
    return false;
  }
  // As in the simulator: money shown by an estate action holds the next touch for a frame.
  if (moneyShown_ && state.step == Step::AwaitThrow) {
    moneyShown_ = false;
    return true;
  }
  const EstateRules::Icon icon = PersonPolicy::iconOf(action->kind);
  Outcome outcome;
  if (icon == EstateRules::NONE) {
    outcome = rules->perform(*action);
  } else if (rules->estates.offers(action->square, icon)) {
    const bool between = state.step == Step::AwaitThrow;
    outcome = rules->perform(*action);
    policy.offered();
    moneyShown_ = between && action->kind != ActionKind::OfferTrade;
  }
  EXPECT_TRUE(outcome) << outcome.refused << " at " << toString(rules->state().step);
  if (action->kind == ActionKind::Roll) policy.thrown();
  return true;
}

void expectSameGame(const HeadlessGame& a, const HeadlessGame& b) {
  const Game& x = a.game;
  const Game& y = b.game;
  EXPECT_EQ(x.PLAYER_COUNT, y.PLAYER_COUNT);
  EXPECT_EQ(x.START_MONEY, y.START_MONEY);
  EXPECT_EQ(x.FINISH_MONEY, y.FINISH_MONEY);
  EXPECT_EQ(x.GAME_TIME, y.GAME_TIME);
  EXPECT_EQ(x.RANDOM_MODE, y.RANDOM_MODE);
  EXPECT_EQ(x.activePlayer, y.activePlayer);
  for (auto [p, q] : {std::pair{&x.SOUND_PLAYER_CHANGE, &y.SOUND_PLAYER_CHANGE},
                      {&x.SOUND_PAY_MONEY, &y.SOUND_PAY_MONEY},
                      {&x.SOUND_BUILD_HOUSE, &y.SOUND_BUILD_HOUSE},
                      {&x.SOUND_SELL_HOUSE, &y.SOUND_SELL_HOUSE},
                      {&x.SOUND_DICE_ROLL, &y.SOUND_DICE_ROLL},
                      {&x.START_WITH_YOU, &y.START_WITH_YOU}}) {
    EXPECT_EQ(*p, *q);
  }
  EXPECT_EQ(x.HOME_TYPE, y.HOME_TYPE);
  EXPECT_EQ(x.PAWN_TYPE, y.PAWN_TYPE);
  EXPECT_EQ(x.PLAYER_TYPE, y.PLAYER_TYPE);
  EXPECT_EQ(x.PAY_TYPE, y.PAY_TYPE);
  EXPECT_EQ(x.BOARD_TYPE, y.BOARD_TYPE);
  ASSERT_EQ(x.players.size(), y.players.size());
  for (std::size_t i = 0; i < x.players.size(); ++i) {
    const Player& p = *x.players[i];
    const Player& q = *y.players[i];
    SCOPED_TRACE("player " + std::to_string(i));
    EXPECT_EQ(p.getName(), q.getName());
    EXPECT_EQ(p.getPlayerNo(), q.getPlayerNo());
    EXPECT_EQ(p.getType(), q.getType());
    EXPECT_EQ(p.getColor(), q.getColor());
    EXPECT_EQ(p.getBoardLocation(), q.getBoardLocation());
    EXPECT_EQ(p.getBudget(), q.getBudget());
    EXPECT_EQ(p.getJailCardAmount(), q.getJailCardAmount());
    EXPECT_EQ(p.getRorodadCardAmount(), q.getRorodadCardAmount());
    EXPECT_EQ(p.isInJail(), q.isInJail());
    EXPECT_EQ(p.getDoubleDiceCount(), q.getDoubleDiceCount());
    EXPECT_EQ(p.getMoveWaitCount(), q.getMoveWaitCount());
    EXPECT_EQ(p.isBankrupt(), q.isBankrupt());
    EXPECT_EQ(p.getCanTakeSalary(), q.getCanTakeSalary());
  }
  ASSERT_EQ(a.board.getItems().size(), b.board.getItems().size());
  for (std::size_t i = 0; i < a.board.getItems().size(); ++i) {
    const BoardItem& s = *a.board.getItems()[i];
    const BoardItem& t = *b.board.getItems()[i];
    SCOPED_TRACE("square " + std::to_string(i));
    EXPECT_EQ(s.getBoardOrder(), t.getBoardOrder());
    EXPECT_EQ(s.getType(), t.getType());
    EXPECT_EQ(s.getGroupCode(), t.getGroupCode());
    EXPECT_EQ(s.getName(), t.getName());
    EXPECT_EQ(s.getColor(), t.getColor());
    EXPECT_EQ(s.getPrice(), t.getPrice());
    EXPECT_EQ(s.getMortgage(), t.getMortgage());
    EXPECT_EQ(s.getBuildingType(), t.getBuildingType());
    EXPECT_EQ(s.getIsMortgaged(), t.getIsMortgaged());
    for (BuildingType level : {BuildingType::NONE, BuildingType::ONEHOUSE, BuildingType::HOTEL}) {
      EXPECT_EQ(s.getItemRentByType(level), t.getItemRentByType(level));
    }
    EXPECT_EQ(s.getFirstHouseRent(), t.getFirstHouseRent());
    EXPECT_EQ(s.getSecondHouseRent(), t.getSecondHouseRent());
    EXPECT_EQ(s.getBuildingCost(), t.getBuildingCost());
    const int ownerA = s.getOwner() ? s.getOwner()->getPlayerNo() : 0;
    const int ownerB = t.getOwner() ? t.getOwner()->getPlayerNo() : 0;
    EXPECT_EQ(ownerA, ownerB);
    EXPECT_EQ(s.getRelatedItems().has_value(), t.getRelatedItems().has_value());
  }
  for (auto [p, q] : {std::pair{&a.board.getChances(), &b.board.getChances()},
                      {&a.board.getChests(), &b.board.getChests()}}) {
    ASSERT_EQ(p->size(), q->size());
    for (std::size_t i = 0; i < p->size(); ++i) EXPECT_EQ(*(*p)[i], *(*q)[i]) << "card " << i;
  }
  EXPECT_EQ(a.board.getLastChanceNo(), b.board.getLastChanceNo());
  EXPECT_EQ(a.board.getLastChestNo(), b.board.getLastChestNo());
  EXPECT_EQ(a.board.getBreakEvenList().size(), b.board.getBreakEvenList().size());
  EXPECT_TRUE(a.rules->state() == b.rules->state())
      << toString(a.rules->state().step) << " vs " << toString(b.rules->state().step);
  EXPECT_EQ(BackupManager::keptTexts(a.rules->turn.cards),
            BackupManager::keptTexts(b.rules->turn.cards));
  ASSERT_EQ(x.swaps.size(), y.swaps.size());
  for (std::size_t i = 0; i < x.swaps.size(); ++i) {
    EXPECT_EQ(x.swaps[i].getSwapResult(), y.swaps[i].getSwapResult());
    EXPECT_EQ(x.swaps[i].getSwapMoney(), y.swaps[i].getSwapMoney());
    EXPECT_EQ(x.swaps[i].getItemSwapPrice(), y.swaps[i].getItemSwapPrice());
  }
}

}  // namespace zk::test
