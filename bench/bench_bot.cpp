#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bot/BotLogic.h"
#include "bot/PaymentPlan.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/Game.h"

namespace {

using namespace zk;

// The world board in a four-player game, nothing owned yet.
struct Table {
  Table() {
    board.setGameType("loadGame");
    board.setBoardItems("BoardItemWorld");
    board.setBoardItemRelations("RelatedBoardItem");
    board.setGameBreakEven("ItemBreakEven");
    game.board = &board;
    for (int seat = 0; seat < 4; ++seat) {
      game.players.push_back(std::make_unique<Player>(
          seat == 0 ? PlayerType::USER : PlayerType::BOT, seat + 1, "P" + std::to_string(seat + 1),
          static_cast<Color>(seat), 60000));
    }
  }
  Player& p(int seat) { return *game.players[static_cast<std::size_t>(seat)]; }

  // Late game: every estate owned, each land group complete with three or four buildings,
  // some estates mortgaged, players spread over the board.
  void lateGame() {
    const int groupSeat[] = {0, 1, 1, 2, 2, 3, 3, 1, 2};
    int square = 0;
    for (const auto& item : board.getItems()) {
      if (!item->isEstate()) continue;
      int seat = item->getType() == ItemType::LAND ? groupSeat[std::stoi(item->getGroupCode())]
                                                   : square++ % 4;
      item->setOwner(&p(seat));
      if (item->getType() == ItemType::LAND) {
        item->setBuildingType(item->getBoardOrder() % 2 ? BuildingType::FOURHOUSES
                                                        : BuildingType::THREEHOUSES);
      } else {
        item->setIsMortgaged(item->getBoardOrder() % 3 == 0);
      }
    }
    for (int seat = 0; seat < 4; ++seat) p(seat).setBoardLocation(seat * 9 + 3);
    p(1).setBudget(260000);
  }

  Files files{std::filesystem::temp_directory_path().string(), ZK_ASSET_DIR};
  Random random{1};
  Log log;
  Board board{files, random, log};
  Game game;
};

// The mortgage choice with all 28 estates on offer, for amounts from a tenth of their total to
// more than all of them: the search cost depends on where the covering sets lie.
void payRentWithMortgage28(benchmark::State& state) {
  Table t;
  BoardStatistics::SquareValues offered;
  int total = 0;
  for (const auto& item : t.board.getItems()) {
    if (!item->isEstate()) continue;
    offered.set(item.get(), item->getMortgage());
    total += item->getMortgage();
  }
  const int amount = static_cast<int>(static_cast<long long>(total) * state.range(0) / 100) + 250;
  for (auto _ : state) benchmark::DoNotOptimize(PaymentPlan::payRentWithMortgage(offered, amount));
  state.counters["estates"] = static_cast<double>(offered.size());
}
BENCHMARK(payRentWithMortgage28)
    ->Arg(1)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(75)
    ->Arg(90)
    ->Arg(99)
    ->Arg(101)
    ->Unit(benchmark::kMicrosecond);

// Each decision of one computer turn on the late-game board, asked for seat 1. With "fresh"
// the board counts as changed before every decision, so nothing worked out for the last one
// is kept: the cost in a game, where other turns change the board in between.
enum Decision { Trade, BuildPrep, Build, Redeem, Debt, Jail, Bid, Answer, WholeTurn };

void lateGameDecision(benchmark::State& state) {
  Table t;
  t.lateGame();
  BotLogic logic(t.game);
  Player& bot = t.p(1);
  BoardItem& wanted = *t.board.getItem(1);
  BoardItem& auctioned = *t.board.getItem(12);
  Swap offer(&wanted);
  offer.setSwapPlayer(&t.p(2));
  offer.setSwapItemOwner(&t.p(0));
  offer.setOfferItems({t.board.getItem(5)});
  offer.setSwapMoney(20000);
  auto run = [&](int decision) {
    switch (decision) {
      case Trade:
        benchmark::DoNotOptimize(logic.trade.offerSwapItem(bot));
        break;
      case BuildPrep:
        benchmark::DoNotOptimize(logic.getBuildPreparation(bot));
        break;
      case Build:
        benchmark::DoNotOptimize(logic.building.buildHouse(bot));
        break;
      case Redeem:
        benchmark::DoNotOptimize(logic.payment.RemoveMortgage(bot));
        break;
      case Debt:
        benchmark::DoNotOptimize(logic.payment.getDebtPlan(bot, 400000));
        break;
      case Jail:
        benchmark::DoNotOptimize(logic.payment.jailDesicion(bot));
        break;
      case Bid:
        benchmark::DoNotOptimize(logic.bids.decideAuctionBid(bot, auctioned, 30000, t.p(2), 29000));
        break;
      case Answer:
        benchmark::DoNotOptimize(logic.trade.getResponseSwapOffer(offer));
        break;
      default:
        break;
    }
  };
  auctioned.setOwner(nullptr);
  const bool fresh = state.range(1) != 0;
  auto decide = [&](int decision) {
    if (fresh) t.board.noteChange();
    run(decision);
  };
  for (auto _ : state) {
    if (state.range(0) == WholeTurn) {
      for (int d = Trade; d < WholeTurn; ++d) decide(d);
    } else {
      decide(static_cast<int>(state.range(0)));
    }
  }
}
BENCHMARK(lateGameDecision)
    ->ArgNames({"decision", "fresh"})
    ->ArgsProduct({benchmark::CreateDenseRange(Trade, WholeTurn, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
