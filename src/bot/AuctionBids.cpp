/*
 * Turns one bidder's turn in an auction into a bid or a withdrawal. decideAuctionBid gets a limit
 * from getAuctionBidd, which gathers the figures in an Inputs and hands it to one of nine rules,
 * chosen by how the rest of the estate's group is held. The rules test the asking amount L against
 * the cash left after reserves, accept it up to the usual upper price M, and in some cases go
 * beyond M on narrower conditions. A limit of 0 means withdraw; a limit above the asking amount
 * still leads to a bid of just that amount.
 */
#include "bot/AuctionBids.h"

#include <optional>
#include <string>

#include "bot/BoardStatistics.h"
#include "bot/BotMath.h"
#include "bot/EstateValuation.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"

namespace zk {

// Lives for one getAuctionBidd call: it refers to the caller's player and item, and its cached
// figures hold only while the board stays as it is.
struct AuctionBids::Inputs {
  Inputs(const AuctionBids& bids, const Player& player, const BoardItem& item, int lastOffer,
         const Player& lastOfferPlayer)
      : bids(bids),
        player(player),
        item(item),
        B(player.getBudget()),
        R(bids.stats.calculateMaxRent(player)),
        G(bids.stats.getCountLandGrup4Player(player)),
        price(item.getPrice()),
        L(static_cast<double>(lastOffer)),
        B2(lastOfferPlayer.getBudget()),
        M(bids.valuation.getMaxOffer(item)) {}

  const AuctionBids& bids;
  const Player& player;
  const BoardItem& item;
  int B;
  int R;
  int G;
  int price;
  double L;
  int B2;
  double M;

  static constexpr double kWithdraw = 0;

  // The dearer figures are worked out when a rule first reads them: most rules read few.
  double V() const {
    if (!V_) V_ = bids.valuation.getSwapItemPrice(player, &item);
    return *V_;
  }
  double A() const {
    if (!A_) A_ = bids.valuation.getLandsBudget4Auction(player, item);
    return *A_;
  }
  double H() const {
    if (!H_) H_ = bids.stats.getSumRentByOneTour(&player);
    return *H_;
  }
  int n() const {
    if (!n_) n_ = bids.stats.getLandNotOwner();
    return *n_;
  }
  int k() const {
    if (!k_) k_ = bids.stats.getCountLandItem4Player(player);
    return *k_;
  }
  // True when a trade with the rival is possible and the asking amount has reached the rival's
  // budget. The trade test stands first, so the rival is read only once it has passed.
  bool TC() const {
    if (!TC_) {
      const Player* rival = bids.valuation.getAuctionPlayer(item, player);
      TC_ = bids.valuation.haveTradeChanceWith(rival, player) && L >= rival->getBudget();
    }
    return *TC_;
  }
  int X1() const {
    homeBudgets();
    return X1_;
  }
  double XS() const {
    homeBudgets();
    return XS_;
  }

  // A cap at three times the price or more gives way to the bidder's own valuation.
  double ceiling(double cap) const { return cap >= 3.0 * price ? V() : cap; }
  // Stays in while the previous bidder cannot top the asking amount, or while that bidder's
  // budget is well above it and within the cap.
  double counterBid(double cap) const {
    // With L 40000 and B2 70000, one and a half times L is 60000, so a cap of at least 70000
    // returns 70000. With L 50000 it is 75000, and the bidder withdraws whatever the cap.
    if (L >= B2) return L;
    if ((static_cast<int>(L) * 3) / 2 < B2 && cap >= B2) return B2;
    return kWithdraw;
  }
  // The conditions of counterBid behind TC(), answered yes or no: callers then return L, not B2.
  bool rivalTest(double cap) const {
    return TC() && (L >= B2 || ((static_cast<int>(L) * 3) / 2 < B2 && cap >= B2));
  }
  double acceptUpToMax() const { return L <= M ? L : kWithdraw; }
  // What the bidder may spend after its building reserve, by its complete groups.
  double capForGroups() const {
    // With B 200000, R 20000 and X1 30000, no group leaves 180000 and one group 150000.
    if (G == 0) return B - R;
    if (G == 1) return B - R - X1();
    return B - (XS() + R);
  }
  // The limit of a high cap when the bidder has enough estates, or lands are still unowned.
  double highCapLimit() const {
    if (k() > 6) return 0;
    if (n() >= 12) return M + price / 2;
    if (n() >= 6) return M + price;
    return M + (k() < 4 ? (3 * B) / 10 : (2 * B) / 10);
  }

 private:
  // The building money of the first group with houses (X1) and of all of them (XS).
  void homeBudgets() const {
    // XS_ is a running sum, so a second pass would double it. A group has an entry even without
    // buildings, and no entries leave both figures at 0.
    if (homesRead_) return;
    const OrderedMap<std::string, int>& homes = bids.stats.getHomeCounts(player);
    if (!homes.empty()) {
      X1_ = BoardStatistics::calculateMaxBudget4House(homes.front().first, homes.front().second);
    }
    for (const auto& [code, count] : homes)
      XS_ += BoardStatistics::calculateMaxBudget4House(code, count);
    homesRead_ = true;
  }

  // Optional, because 0 and false are valid answers and must not look like figures still to be
  // worked out.
  mutable std::optional<double> V_;
  mutable std::optional<double> A_;
  mutable std::optional<bool> TC_;
  mutable std::optional<double> H_;
  mutable std::optional<int> n_;
  mutable std::optional<int> k_;
  mutable bool homesRead_ = false;
  mutable int X1_ = 0;
  mutable double XS_ = 0;
};

AuctionBids::Inputs AuctionBids::inputsOf(const Player& player, const BoardItem& item,
                                          int lastOffer, const Player& lastOfferPlayer) const {
  return Inputs(*this, player, item, lastOffer, lastOfferPlayer);
}

double AuctionBids::getAuctionBidd(const Player& player, const BoardItem& item, int lastOffer,
                                   const Player& lastOfferPlayer) const {
  const Inputs in = inputsOf(player, item, lastOffer, lastOfferPlayer);
  // Types 1 to 3 mean the group's other squares are all free, all the bidder's or all one
  // opponent's; 4 to 7 are mixtures, 8 is an AVM and 9 a BRIDGE. Type 0, a square without related
  // ones, ends in the default.
  switch (stats.getItemType4Owner(item, player)) {
    case 1:
      return get4Type1(in);
    case 2:
      return get4Type2(in);
    case 3:
      return get4Type3(in);
    case 4:
      return get4Type4(in);
    case 5:
      return get4Type5(in);
    case 6:
      return get4Type6(in);
    case 7:
      return get4Type7(in);
    case 8:
      return get4Type8(in);
    case 9:
      return get4Type9(in);
    default:
      return Inputs::kWithdraw;
  }
}

std::optional<int> AuctionBids::decideAuctionBid(const Player& player, const BoardItem& item,
                                                 int askingAmount, const Player& lastOfferPlayer,
                                                 int lastBid) const {
  const int limit = botmath::toInt(getAuctionBidd(player, item, askingAmount, lastOfferPlayer));
  if (limit < askingAmount) return std::nullopt;
  if (player.getBudget() < askingAmount) {
    const int capped = player.getBudget() / 1000 * 1000;
    // A budget of 57800 counts as 57000: that tops a last bid of 55000 but not one of 57000.
    const bool tops = lastBid > 0 ? capped > lastBid : capped >= item.getPrice();
    if (!tops) return std::nullopt;
  }
  return askingAmount;
}

double AuctionBids::get4Type1(const Inputs& in) const {
  if (in.G == 0) return in.B - in.R >= in.L ? in.acceptUpToMax() : Inputs::kWithdraw;
  double C = in.capForGroups();
  if (in.L > C) return Inputs::kWithdraw;
  if (in.L <= in.M) return in.L;
  // Beyond M the cap shrinks by A() before ceiling sees it, and being within it is not enough:
  // counterBid can still withdraw.
  C = in.ceiling(C - in.A());
  return in.L <= C ? in.counterBid(C) : Inputs::kWithdraw;
}

double AuctionBids::get4Type2(const Inputs& in) const {
  const double minimum = BoardStatistics::calculateMinBudget4House(in.item.getGroupCode(), 0);
  if (in.G == 0) {
    double C = in.B - in.R;
    if (C < in.L) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    if (stats.getLandStatus4Player(in.player).get(2, 0) == 1) {
      if (in.L <= C - minimum) return in.L;
      // H() adds up the rents of the unmortgaged squares others own; above 50000 the bidder keeps
      // its cash instead of countering.
      if (in.H() > 50000) return Inputs::kWithdraw;
      return in.counterBid(C - minimum);
    }
    // This replaces the cash cap, which is possible because L has already passed the test against
    // B - R.
    if (in.item.getGroupCode() == "1") C = in.M + in.price;
    C = in.ceiling(C);
    if (in.L <= C) return in.L;
    if (in.H() > 50000) return Inputs::kWithdraw;
    return in.counterBid(C);
  }
  if (in.G == 1) {
    const double D1 = in.B - in.R - in.X1();
    if (in.L > D1) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    const double C = in.ceiling(in.B - (D1 + minimum));
    if (in.L <= C) return in.L;
    if (in.H() > 50000) return Inputs::kWithdraw;
    return in.counterBid(C);
  }
  // From two groups on, the cap is settled before M is looked at, so V() can refuse even an amount
  // within M.
  const double C = in.ceiling(in.capForGroups());
  if (in.L > C) return Inputs::kWithdraw;
  if (in.L <= in.M) return in.L;
  return in.counterBid(C);
}

double AuctionBids::get4Type3(const Inputs& in) const {
  const double C = in.capForGroups();
  if (in.G == 0) {
    if (C < in.L) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    return in.rivalTest(C) ? in.L : Inputs::kWithdraw;
  }
  if (in.L > C) return Inputs::kWithdraw;
  if (in.L <= in.M) return in.L;
  // Above M, the one opponent holding the rest of the group matters: without TC() the bidder
  // stops.
  return in.TC() ? in.counterBid(C) : Inputs::kWithdraw;
}

double AuctionBids::manyGroupsRule(const Inputs& in) const {
  const double C = in.capForGroups();
  // V() takes the place of C here rather than joining it. M binds as well, so a bidder with two or
  // more groups does not pass M under this rule.
  const bool withinCap = C >= 3.0 * in.price ? in.L <= in.V() : in.L <= C;
  return withinCap && in.L <= in.M ? in.L : Inputs::kWithdraw;
}

double AuctionBids::get4Type4(const Inputs& in) const {
  const std::string& code = in.item.getGroupCode();
  if (in.G == 0) {
    double C = in.B - in.R;
    if (C < in.L) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    const OrderedMap<int, int>& status = stats.getLandStatus4Player(in.player);
    const OrderedMap<std::string, int>& byGroup = stats.getLandStatusWCode4Player(in.player);
    if (status.get(4, 0) == 1) {
      if (status.contains(2)) {
        for (const auto& [g, type] : byGroup) {
          // Each group of type 2 keeps the money for its first houses out of this bid.
          if (type == 2) C -= BoardStatistics::calculateMinBudget4House(g, 0);
        }
      }
      const double F = BoardStatistics::calculateMinBudget4House(code, 0);
      if (in.L <= C - F) return in.L;
      return in.H() <= 50000 ? in.counterBid(C - F) : Inputs::kWithdraw;
    }
    // Finds the group with the lowest break-even factor among this one and those of type 2; on a
    // tie the earlier one stays. Only its first houses are reserved below.
    std::string g = code;
    const Board& board = stats.board();
    for (const auto& [other, type] : byGroup) {
      if (type != 2 || other == code) continue;
      if (board.getBreakEvenFactor(g, RentalType::THREEHOUSES) >
          board.getBreakEvenFactor(other, RentalType::THREEHOUSES)) {
        g = other;
      }
    }
    // With C 180000, houses at 40000 and a price of 60000, 80000 is left, too little for either
    // ceiling or highCapLimit to step in.
    C = in.ceiling(C - (BoardStatistics::calculateMinBudget4House(g, 0) + in.price));
    if (C >= 100000) C = in.highCapLimit();
    if (in.L <= C) return in.L;
    // Still matters when highCapLimit gave 0 for more than six lands: counterBid returns L once L
    // reaches B2, even with a cap of 0.
    return in.H() <= 50000 ? in.counterBid(C) : Inputs::kWithdraw;
  }
  if (in.G == 1) {
    if (in.L > in.capForGroups()) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    const double C = in.ceiling(
        in.B - static_cast<double>(BoardStatistics::calculateMinBudget4House(code, 0)) - in.X1());
    return in.L <= C ? in.counterBid(C) : Inputs::kWithdraw;
  }
  return manyGroupsRule(in);
}

double AuctionBids::get4Type5(const Inputs& in) const {
  if (in.G == 0) {
    const double C0 = in.B - in.R;
    if (C0 < in.L) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    const double C = in.ceiling(C0 - in.A());
    return in.rivalTest(C) ? in.L : Inputs::kWithdraw;
  }
  if (in.G == 1) {
    if (in.L > in.capForGroups()) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    const double C = in.ceiling(in.B - in.X1());
    return in.L <= C ? in.L : Inputs::kWithdraw;
  }
  return manyGroupsRule(in);
}

double AuctionBids::get4Type6(const Inputs& in) const {
  // Only a bidder without a complete group is treated differently from type 5.
  if (in.G != 0) return get4Type5(in);
  const double C0 = in.B - in.R;
  if (C0 < in.L) return Inputs::kWithdraw;
  if (in.L <= in.M) return in.L;
  const double C = in.ceiling(C0 - in.A());
  double limit = 0;
  // A high cap needs no trade chance; a lower one does, and without it the limit stays 0.
  if (C >= 100000) {
    limit = in.highCapLimit();
  } else if (in.TC()) {
    limit = in.counterBid(C);
  }
  return in.L <= limit ? in.L : Inputs::kWithdraw;
}

double AuctionBids::get4Type7(const Inputs& in) const {
  // Exactly one complete group is the only case here that can go past M, by way of rivalTest.
  if (in.G == 1) {
    if (in.L > in.capForGroups()) return Inputs::kWithdraw;
    if (in.L <= in.M) return in.L;
    const double C = in.ceiling(in.B - in.X1());
    return in.rivalTest(C) ? in.L : Inputs::kWithdraw;
  }
  const double a = in.G == 0 ? in.capForGroups() : in.ceiling(in.capForGroups());
  return a >= in.L ? in.acceptUpToMax() : Inputs::kWithdraw;
}

// Each way of staying in ends in acceptUpToMax, so an AVM is not bid for above M.
double AuctionBids::get4Type8(const Inputs& in) const {
  double a = in.capForGroups();
  if (in.G == 0 && stats.getAVMCount(in.player) >= 2) {
    if (in.L <= a) return in.acceptUpToMax();
    a -= in.A();
  }
  return a < in.L ? Inputs::kWithdraw : in.acceptUpToMax();
}

double AuctionBids::get4Type9(const Inputs& in) const {
  // With B 100000, R 15000, no group and M 70000, an asking amount of 75000 fits the cash but
  // still gives 0.
  return in.capForGroups() >= in.L ? in.acceptUpToMax() : Inputs::kWithdraw;
}

}  // namespace zk
