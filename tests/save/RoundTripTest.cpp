// A saved game read back is the same game at the same step, and plays on from there.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "HeadlessGame.h"
#include "model/BoardItem.h"
#include "save/SaveRecord.h"
#include "save/TurnStateXml.h"
#include "turn/Invariants.h"

namespace zk::test {

namespace {

constexpr std::uint64_t kTurnCap = 3000;

// Plays until the game ends, stalls or reaches the cap; true when it ended.
bool playToEnd(HeadlessGame& table) {
  // Money is held to the budgets where the game was resumed: the ledger starts there.
  const Invariants invariants(table.game, table.rules->state());
  while (table.policy.throws() < kTurnCap && table.step()) {
    const std::string broken = invariants.check(table.game, table.rules->state());
    EXPECT_EQ(broken, "");
    if (!broken.empty()) return false;
  }
  return table.rules->state().gameOver();
}

// The first group whose squares are all LAND, by board order.
std::vector<int> firstLandGroup(const Board& board) {
  for (const auto& item : board.getItems()) {
    if (item->getType() != ItemType::LAND) continue;
    std::vector<int> group{item->getBoardOrder()};
    for (const BoardItem* other : *item->getRelatedItems()) group.push_back(other->getBoardOrder());
    return group;
  }
  return {};
}

}  // namespace

TEST(RoundTrip, MidGameWithBuildingsMortgagesCardsJailAndBankruptcy) {
  TempDir dir;
  HeadlessGame table(dir.path(), 11);
  ASSERT_EQ(table.error(), "");
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(table.step());
  Game& game = table.game;
  Board& board = table.board;
  Player& builder = *game.players[1];
  std::vector<int> group = firstLandGroup(board);
  ASSERT_GE(group.size(), 2u);
  for (int square : group) {
    board.getItem(square)->setOwner(&builder);
    board.getItem(square)->setIsMortgaged(false);
    board.getItem(square)->setBuildingType(BuildingType::TWOHOUSES);
  }
  board.getItem(group[0])->setBuildingType(BuildingType::HOTEL);
  // A mortgaged estate of another player.
  for (const auto& item : board.getItems()) {
    if (item->getType() == ItemType::AVM || item->getType() == ItemType::BRIDGE) {
      item->setOwner(game.players[0].get());
      item->setIsMortgaged(true);
      break;
    }
  }
  // The held cards leave their decks, as a draw takes them.
  auto take = [](Board::Deck& deck, ActionType kind) {
    for (auto it = deck.begin(); it != deck.end(); ++it) {
      if ((*it)->getCardAction().getCardActionType() != kind) continue;
      deck.erase(it);
      return true;
    }
    return false;
  };
  ASSERT_TRUE(take(board.getChances(), ActionType::JAIL) ||
              take(board.getChests(), ActionType::JAIL));
  ASSERT_TRUE(take(board.getChests(), ActionType::RORODAD) ||
              take(board.getChances(), ActionType::RORODAD));
  builder.setJailCardAmount(builder.getJailCardAmount() + 1);
  builder.setRorodadCardAmount(builder.getRorodadCardAmount() + 1);
  table.rules->turn.cards.setKeptText(CardType::CHANCE, ActionType::JAIL, "chance_jail%");
  Player& jailed = *game.players[2];
  jailed.setInJail(true);
  jailed.setBoardLocation(10);
  jailed.setMoveWaitCount(2);
  Player& out = *game.players[3];
  out.setBankrupt(true);
  out.setBudget(-1200);
  for (const auto& item : board.getItems()) {
    if (item->getOwner() == &out) item->setOwner(nullptr);
  }
  if (game.activePlayer == 3) game.nextPlayer();
  builder.setName("Ada & <Bo>\tC\nD\rE");
  game.players[0]->setName(" ");

  const std::string text = table.save();
  ASSERT_FALSE(text.empty());
  HeadlessGame resumed(dir.path(), text, 99);
  ASSERT_EQ(resumed.error(), "");
  expectSameGame(table, resumed);
  EXPECT_EQ(resumed.save(), text);
  EXPECT_EQ(resumed.game.players[1]->getName(), "Ada & <Bo>\tC\nD\rE");
  EXPECT_EQ(resumed.game.players[0]->getName(), " ");
}

// Saves at every seventh action of seeded games, in the middle of walks, payments, cards,
// auctions and trades; each resume gives back the saved game, and some play on to the end.
TEST(RoundTrip, EverySeventhStepOfSeededGames) {
  TempDir dir;
  std::set<Step> stepsSaved;
  for (std::uint64_t seed : {3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    HeadlessGame table(dir.path(), seed);
    ASSERT_EQ(table.error(), "");
    int saves = 0;
    for (std::uint64_t action = 1; table.policy.throws() < kTurnCap && table.step(); ++action) {
      if (action % 7 != 0) continue;
      const std::string text = table.save();
      if (text.empty()) {
        EXPECT_GE(table.rules->state().winner, 0) << "only a decided game goes unsaved";
        continue;
      }
      stepsSaved.insert(table.rules->state().step);
      HeadlessGame resumed(dir.path(), text, seed + 1000);
      ASSERT_EQ(resumed.error(), "") << text;
      expectSameGame(table, resumed);
      ASSERT_EQ(resumed.save(), text);
      if (++saves % 40 == 1) {
        EXPECT_TRUE(playToEnd(resumed)) << "resumed at " << toString(resumed.rules->state().step)
                                        << (resumed.stalled() ? ", stalled" : "");
      }
    }
    EXPECT_FALSE(table.stalled());
  }
  for (Step step : {Step::Rolling, Step::Walking, Step::Paying, Step::BuyOffer, Step::Auction}) {
    EXPECT_TRUE(stepsSaved.count(step)) << "no save at " << toString(step);
  }
}

TEST(RoundTrip, FileWithoutTurnGoesOnFromTheActivePlayersThrow) {
  TempDir dir;
  HeadlessGame table(dir.path(), 21);
  ASSERT_EQ(table.error(), "");
  while (table.rules->state().step != Step::Walking) ASSERT_TRUE(table.step());
  std::string text = table.save();
  const auto begin = text.find("<Turn>");
  text.erase(begin, text.find("</Turn>") + 7 - begin);
  HeadlessGame resumed(dir.path(), text, 5);
  ASSERT_EQ(resumed.error(), "");
  EXPECT_EQ(resumed.rules->state().step, Step::AwaitThrow);
  EXPECT_EQ(resumed.game.activePlayer, table.game.activePlayer);
  EXPECT_TRUE(playToEnd(resumed));
}

TEST(RoundTrip, LenientFormsOfTheFormatStillRead) {
  TempDir dir;
  HeadlessGame table(dir.path(), 8);
  ASSERT_EQ(table.error(), "");
  std::string text = table.save();
  auto replaceAll = [&text](const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  };
  replaceAll("<UsedChance>True</UsedChance>", "<UsedChance>true</UsedChance>");
  replaceAll("<UsedChest>False</UsedChest>", "<UsedChest>FALSE</UsedChest>");
  replaceAll("<TypeName>USER</TypeName>", "<TypeName>User</TypeName>");
  // An estate without a colour.
  const auto color = text.find("<Color>");
  ASSERT_NE(color, std::string::npos);
  text.erase(color, text.find("</Color>", color) + 8 - color);
  HeadlessGame resumed(dir.path(), text, 8);
  ASSERT_EQ(resumed.error(), "");
  int uncoloured = 0;
  for (const auto& item : resumed.board.getItems()) {
    if (item->isEstate() && !item->getColor()) ++uncoloured;
  }
  EXPECT_EQ(uncoloured, 1);
  EXPECT_EQ(resumed.game.players[0]->getType(), PlayerType::USER);
}

// A computer's offer waiting for a person's answer keeps the valuation it was made at, which
// its record in the game's swaps carries once answered; a file from before it was kept reads
// as a person's offer, 0.
TEST(RoundTrip, AWaitingTradeKeepsTheComputersValuation) {
  TurnState state;
  state.step = Step::TradeAnswer;
  state.tradeReturn = Step::AwaitThrow;
  TradeOffer offer;
  offer.square = 14;
  offer.receiver = 0;
  offer.bidder = 1;
  offer.offered = {1, 3};
  offer.money = -4500;
  offer.valuation = 61250;
  state.trade = offer;
  std::string xml;
  TurnStateXml::append(xml, state);
  const TurnState read = TurnStateXml::read(SaveRecord::parse(xml), 2, 0, 0);
  ASSERT_TRUE(read.trade);
  EXPECT_EQ(*read.trade, offer);

  const std::string older =
      std::regex_replace(xml, std::regex("<TradeSwapPrice>[^<]*</TradeSwapPrice>"), "");
  ASSERT_NE(older, xml);
  const TurnState old = TurnStateXml::read(SaveRecord::parse(older), 2, 0, 0);
  ASSERT_TRUE(old.trade);
  EXPECT_EQ(old.trade->valuation, 0);
  EXPECT_EQ(old.trade->money, -4500);
}

}  // namespace zk::test
