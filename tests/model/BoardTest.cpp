/*
 * Checks the board's square look-ups, group lists, card decks and break-even figures with
 * GoogleTest. A test starts from an empty board and a generator of fixed seed, adds squares, cards
 * or records, then compares the answers with values worked out by hand or by replaying the same
 * seed. The board keeps some answers between calls, so many tests ask, change the data and ask
 * again. The shuffles draw from the fixture's own generator, so an extra draw ahead of a replay
 * that does not reseed would make the two orders differ.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "ModelTestBoard.h"
#include "model/Board.h"

namespace zk {
namespace {

// The type decides what a draw does with the card: the default MONEY card stays in the deck, while
// the tests below expect JAIL and RORODAD cards to leave it.
std::shared_ptr<Card> card(int number, ActionType type = ActionType::MONEY) {
  auto c = std::make_shared<Card>();
  c->setChangeNo(number);
  c->getCardAction().setCardActionType(type);
  return c;
}

// GoogleTest builds a new fixture object for each test, so squares, decks, draw positions and the
// random sequence never carry over from one test to the next.
class BoardTest : public ::testing::Test {
 protected:
  // The squares get an empty group code and are appended in board order, so square i is also entry
  // i of getItems().
  void fill(int squares) {
    for (int i = 0; i < squares; ++i) t.add(ItemType::PARK);
  }
  test::ModelTestBoard t;
};

TEST_F(BoardTest, NewBoardIsEmptyAndANewGame) {
  EXPECT_TRUE(t.board.getItems().empty());
  EXPECT_TRUE(t.board.getChances().empty());
  EXPECT_EQ(t.board.getLastChanceNo(), 0);
  EXPECT_EQ(t.board.getLastChestNo(), 0);
  EXPECT_EQ(t.board.getGameType(), "newGame");
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
  // addresses.
  EXPECT_STREQ(Board::subAssetFolder, "BoardXML/");
}

// Locations 40 to 79 are taken as one lap further on, so 45 gives square 5. The wrap happens once
// and is no modulo: 80 gives null rather than square 0, and so do negative locations. The INT_MAX
// and INT_MIN cases cover the ends of the range.
TEST_F(BoardTest, GetItemIsBoundsChecked) {
  fill(40);
  struct Case {
    int location;
    int square;  // -1: none
  };
  const Case cases[] = {{0, 0},   {39, 39}, {40, 0},       {45, 5},      {79, 39},
                        {80, -1}, {-1, -1}, {INT_MAX, -1}, {INT_MIN, -1}};
  for (const Case& c : cases) {
    BoardItem* item = t.board.getItem(c.location);
    if (c.square < 0) {
      EXPECT_EQ(item, nullptr) << c.location;
    } else {
      // Compares addresses, so it must be the board's own square and not an equal one.
      EXPECT_EQ(item, t.board.getItems()[static_cast<std::size_t>(c.square)].get()) << c.location;
    }
  }
}

// The lap is 40 long even when fewer squares exist: with three squares, 42 becomes 2 and is found,
// while 43 becomes 3 and has no square.
TEST_F(BoardTest, GetItemOnAShortBoardGivesNoneBeyondTheSquares) {
  fill(3);
  EXPECT_NE(t.board.getItem(2), nullptr);
  EXPECT_EQ(t.board.getItem(3), nullptr);
  EXPECT_EQ(t.board.getItem(42), t.board.getItem(2));
  EXPECT_EQ(t.board.getItem(43), nullptr);
}

// The answer starts with the last square that carries the code, followed by that square's related
// items. Here three is the last "G", so the list is three, one, and not board order. Codes are
// case-sensitive, and an unknown code gives an empty optional rather than an empty list.
TEST_F(BoardTest, GroupItemsComeFromTheLastMatchingSquare) {
  t.add(ItemType::START);
  BoardItem& one = t.add(ItemType::LAND, "G");
  t.add(ItemType::TAX);
  BoardItem& three = t.add(ItemType::LAND, "G");
  test::ModelTestBoard::relate({&one, &three});
  auto group = t.board.getGroupItems("G");
  ASSERT_TRUE(group);
  EXPECT_EQ(*group, (std::vector<BoardItem*>{&three, &one}));
  EXPECT_FALSE(t.board.getGroupItems("H"));
  EXPECT_FALSE(t.board.getGroupItems("g"));
  // Without relations a square is its own group.
  three.setRelatedItems(std::nullopt);
  // The other "G" square is left out, because members come from the related items and not from a
  // search for equal codes.
  EXPECT_EQ(*t.board.getGroupItems("G"), std::vector<BoardItem*>{&three});
}

// The kept answers are found by the code: codes alike in their first characters, or in
// everything but their length, are each their own group.
TEST_F(BoardTest, GroupItemsOfCodesAlikeStayApart) {
  const char* codes[] = {"GroupNumber1", "GroupNumber2", "G", "G1", "G10", "1"};
  std::vector<BoardItem*> squares;
  for (const char* code : codes) squares.push_back(&t.add(ItemType::LAND, code));
  // The first round may have to work the answers out, the second can use the kept ones; both must
  // agree.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < squares.size(); ++i) {
      const auto& group = t.board.groupItems(codes[i]);
      ASSERT_TRUE(group) << codes[i];
      EXPECT_EQ(*group, std::vector<BoardItem*>{squares[i]}) << codes[i] << " round " << round;
    }
    EXPECT_FALSE(t.board.groupItems("GroupNumber3"));
    // The length argument makes this a two-character code, G and a zero character. It must not
    // match "G", as a comparison that stops at the zero would.
    EXPECT_FALSE(t.board.groupItems(std::string("G\0", 2)));
  }
}

// The board keeps its per-group answers: each change of a group must show in the next one.
TEST_F(BoardTest, GroupItemsFollowEveryRegrouping) {
  BoardItem& one = t.add(ItemType::LAND, "G");
  ASSERT_EQ(*t.board.getGroupItems("G"), std::vector<BoardItem*>{&one});
  BoardItem& two = t.add(ItemType::LAND, "G");
  EXPECT_EQ(*t.board.getGroupItems("G"), std::vector<BoardItem*>{&two}) << "a square added";
  two.addRelatedItem(&one);
  // Adding a related item changes the list without touching a code or the board's squares, so the
  // square's own change has to reach the kept answer as well.
  EXPECT_EQ(*t.board.getGroupItems("G"), (std::vector<BoardItem*>{&two, &one}));
  two.setGroupCode("H");
  // With two now under "H", one is the last "G" square. It has no related items of its own yet, so
  // it stands alone, while two still lists one in group "H".
  EXPECT_EQ(*t.board.getGroupItems("G"), std::vector<BoardItem*>{&one}) << "a code changed";
  EXPECT_EQ(*t.board.getGroupItems("H"), (std::vector<BoardItem*>{&two, &one}));
  one.createRelatedItemList(0);
  one.addRelatedItem(&two);
  // The square two appears in group "G" although its code is "H", since the related items of one
  // decide the members.
  EXPECT_EQ(*t.board.getGroupItems("G"), (std::vector<BoardItem*>{&one, &two}));
  std::vector<std::unique_ptr<BoardItem>> none;
  t.board.setItems(std::move(none));
  EXPECT_FALSE(t.board.getGroupItems("G")) << "the squares replaced";
}

// One-digit codes, the land groups, are answered by their digit: every regrouping must show in
// the next answer, and a code that only starts with the digit is a group of its own.
TEST_F(BoardTest, OneDigitGroupsFollowEveryRegrouping) {
  BoardItem& one = t.add(ItemType::LAND, "1");
  BoardItem& two = t.add(ItemType::LAND, "1");
  BoardItem& ten = t.add(ItemType::LAND, "10");
  test::ModelTestBoard::relate({&one, &two});
  struct Ask {
    const char* code;
    std::vector<BoardItem*> group;  // empty: none
  };
  // Asks for each code twice, so both a newly made and a kept answer are compared. ASSERT_TRUE
  // leaves only this lambda on failure, and the test goes on with the next check.
  auto check = [this](const std::vector<Ask>& asks, const char* after) {
    for (int round = 0; round < 2; ++round) {
      for (const Ask& ask : asks) {
        const auto& group = t.board.groupItems(ask.code);
        if (ask.group.empty()) {
          EXPECT_FALSE(group) << ask.code << " after " << after;
        } else {
          ASSERT_TRUE(group) << ask.code << " after " << after;
          EXPECT_EQ(*group, ask.group) << ask.code << " after " << after;
          EXPECT_EQ(*t.board.getGroupItems(ask.code), ask.group) << "the copy agrees";
        }
      }
    }
  };
  check({{"1", {&two, &one}}, {"10", {&ten}}, {"2", {}}, {"0", {}}}, "reading");
  two.setGroupCode("2");
  // Relations stay as they were when a code changes: one now leads group "1" and still lists two,
  // and two leads group "2" and still lists one.
  check({{"1", {&one, &two}}, {"2", {&two, &one}}, {"10", {&ten}}}, "a code changed");
  ten.setGroupCode("1");
  // The square ten comes last on the board, so once it has code "1" it leads that group. It has no
  // related items, which leaves it alone in the answer.
  check({{"1", {&ten}}, {"10", {}}}, "a code changed to a digit");
  t.board.setItems({});
  check({{"1", {}}, {"2", {}}}, "the squares replaced");
}

// The kept list handed out without a copy is the one a copy gives, and it stays in place
// while the other groups are asked for.
TEST_F(BoardTest, AGroupHandedOutUncopiedStaysWhileOtherGroupsAreAsked) {
  BoardItem& one = t.add(ItemType::LAND, "G");
  BoardItem& two = t.add(ItemType::LAND, "G");
  test::ModelTestBoard::relate({&one, &two});
  // Forty more groups give the board's store of answers reason to grow. The reference taken below
  // must survive that, so the store may not move its entries when others are added.
  for (int i = 0; i < 40; ++i) t.add(ItemType::LAND, "H" + std::to_string(i));
  const std::optional<std::vector<BoardItem*>>& group = t.board.groupItems("G");
  ASSERT_TRUE(group);
  EXPECT_EQ(*group, *t.board.getGroupItems("G"));
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(t.board.groupItems("H" + std::to_string(i)));
  EXPECT_FALSE(t.board.groupItems("none"));
  EXPECT_EQ(&t.board.groupItems("G"), &group) << "the list handed out is still the kept one";
  EXPECT_EQ(*group, (std::vector<BoardItem*>{&two, &one}));
}

// The expected order comes from a plain walk from the last index down to 1, swapping each card
// with one at or below it. Six cards take five draws.
TEST_F(BoardTest, ShuffleDrawsOncePerStepFromTheTop) {
  Board::Deck deck;
  for (int i = 0; i < 6; ++i) deck.push_back(card(i));
  Board::Deck expected = deck;
  // Starting from the seed matches the board's generator only while nothing has been drawn from
  // it, so the shuffle must be the first use of t.random in this test.
  Random replay(t.random.seed());
  for (std::size_t j = expected.size() - 1; j >= 1; --j) {
    // The upper bound of range is exclusive: j + 1 lets a card stay where it is, and the first
    // step of six cards picks from 0 to 5.
    std::swap(expected[static_cast<std::size_t>(replay.range(0, static_cast<int>(j) + 1))],
              expected[j]);
  }
  t.board.shuffleCards(deck);
  // Decks hold shared pointers, so this compares the card objects themselves and not their
  // numbers.
  EXPECT_EQ(deck, expected);
  EXPECT_EQ(t.random.draws(), replay.draws());

  Board::Deck one = {card(9)};
  std::uint64_t before = t.random.draws();
  t.board.shuffleCards(one);
  EXPECT_EQ(t.random.draws(), before) << "a single card needs no draw";
}

TEST_F(BoardTest, ShuffleMatchesOneDrawAtATimeForEveryDeckSize) {
  // The shuffle draws in a batch: every order and count must stay those of the plain walk.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (int size : {2, 3, 4, 5, 16, 17, 33, 80}) {
      Board::Deck deck;
      for (int i = 0; i < size; ++i) deck.push_back(card(i));
      Board::Deck expected = deck;
      // Reseeding has to reset the draw count too, because the counts are compared below with
      // those of a new generator.
      t.random.reseed(seed);
      Random replay(seed);
      for (std::size_t j = expected.size() - 1; j >= 1; --j) {
        std::swap(expected[static_cast<std::size_t>(replay.range(0, static_cast<int>(j) + 1))],
                  expected[j]);
      }
      t.board.shuffleCards(deck);
      ASSERT_EQ(deck, expected) << "seed " << seed << ", " << size << " cards";
      ASSERT_EQ(t.random.draws(), replay.draws());
      // An equal next value shows that the batch left the generator in the same state; equal
      // counts alone would not. Later draws in a game depend on it.
      ASSERT_EQ(t.random.range(0, 1000), replay.range(0, 1000));
    }
  }
}

// A square that is neither chance nor chest must leave the decks alone, so the card is still
// unmarked afterwards. An empty deck gives null and keeps its position at 0.
TEST_F(BoardTest, NoCardForOtherSquaresOrAnEmptyDeck) {
  t.board.getChances().push_back(card(1));
  EXPECT_EQ(t.board.getNextCard(ItemType::TAX), nullptr);
  EXPECT_EQ(t.board.getNextCard(ItemType::LAND), nullptr);
  EXPECT_FALSE(t.board.getChances()[0]->getIsUsed());
  EXPECT_EQ(t.board.getNextCard(ItemType::CHEST), nullptr);
  EXPECT_EQ(t.board.getLastChestNo(), 0);
}

// A pass ends when the position reaches count - 1, so five cards give four draws and the card at
// index 4 is not reached before the shuffle.
TEST_F(BoardTest, FiveCardDeckSkipsItsLastCardAndReshuffles) {
  Board::Deck& deck = t.board.getChances();
  for (int i = 1; i <= 5; ++i) deck.push_back(card(i));
  std::set<int> drawn;
  for (int draw = 0; draw < 4; ++draw) {
    // Read before the draw, because the fourth draw shuffles the deck and would put another card
    // at this index.
    std::shared_ptr<Card> expected = deck[static_cast<std::size_t>(draw)];
    std::uint64_t before = t.random.draws();
    std::shared_ptr<Card> got = t.board.getNextCard(ItemType::CHANCE);
    EXPECT_EQ(got, expected) << draw;
    EXPECT_TRUE(got->getIsUsed());
    drawn.insert(got->getChangeNo());
    if (draw < 3) {
      EXPECT_EQ(t.board.getLastChanceNo(), draw + 1);
      EXPECT_EQ(t.random.draws(), before);
    } else {
      // The position would be 4 = count - 1: shuffled, back to 0.
      EXPECT_EQ(t.board.getLastChanceNo(), 0);
      EXPECT_EQ(t.random.draws(), before + 4);
    }
  }
  EXPECT_EQ(drawn.size(), 4u);

  // Four of the five cards are marked used now, and the shuffle decides whether a marked one lies
  // on top. Card and mark are saved first, as the draw can clear marks and reorder the deck.
  std::shared_ptr<Card> top = deck[0];
  bool topUsed = top->getIsUsed();
  std::uint64_t before = t.random.draws();
  std::shared_ptr<Card> fifth = t.board.getNextCard(ItemType::CHANCE);
  EXPECT_EQ(t.board.getLastChanceNo(), 1);
  int used = 0;
  for (const auto& c : deck) used += c->getIsUsed() ? 1 : 0;
  // The order left by the shuffle decides which branch applies. A used top card starts a new
  // round; the one unused card on top is simply drawn, which makes all five used.
  if (topUsed) {
    // Marks cleared, shuffled again, the new first card taken.
    EXPECT_EQ(used, 1);
    EXPECT_EQ(t.random.draws(), before + 4);
    EXPECT_EQ(fifth, deck[0]);
  } else {
    EXPECT_EQ(fifth, top);
    EXPECT_EQ(drawn.count(fifth->getChangeNo()), 0u);
    EXPECT_EQ(used, 5);
  }
}

// With one card, count - 1 is 0, so the position stays at 0, and the used mark from the last draw
// must not block the next one.
TEST_F(BoardTest, OneCardDeckCanBeDrawnAgainAndAgain) {
  t.board.getChests().push_back(card(7));
  for (int draw = 0; draw < 5; ++draw) {
    std::shared_ptr<Card> got = t.board.getNextCard(ItemType::CHEST);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getChangeNo(), 7);
    EXPECT_EQ(t.board.getLastChestNo(), 0);
  }
}

// Removing card 2 from index 1 moves card 3 into its place. The position therefore stays at 1;
// moving it on would skip card 3.
TEST_F(BoardTest, KeptCardLeavesTheDeckAndThePositionStays) {
  Board::Deck& deck = t.board.getChances();
  deck = {card(1), card(2, ActionType::JAIL), card(3), card(4), card(5)};
  t.board.getNextCard(ItemType::CHANCE);
  std::shared_ptr<Card> jail = t.board.getNextCard(ItemType::CHANCE);
  ASSERT_NE(jail, nullptr);
  EXPECT_EQ(jail->getChangeNo(), 2);
  EXPECT_EQ(deck.size(), 4u);
  EXPECT_EQ(t.board.getLastChanceNo(), 1);
  for (const auto& c : deck) EXPECT_NE(c, jail);
  EXPECT_EQ(t.board.getNextCard(ItemType::CHANCE)->getChangeNo(), 3);
}

// Both kept cards are taken at position 0, as the rest of the deck slides forward each time. Card
// 1 is then a deck of one and must come up on every draw.
TEST_F(BoardTest, DeckShrunkToOneByKeptCardsStaysDrawable) {
  Board::Deck& deck = t.board.getChests();
  deck = {card(4, ActionType::JAIL), card(15, ActionType::RORODAD), card(1)};
  EXPECT_EQ(t.board.getNextCard(ItemType::CHEST)->getChangeNo(), 4);
  EXPECT_EQ(t.board.getNextCard(ItemType::CHEST)->getChangeNo(), 15);
  ASSERT_EQ(deck.size(), 1u);
  for (int draw = 0; draw < 4; ++draw) {
    std::shared_ptr<Card> got = t.board.getNextCard(ItemType::CHEST);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getChangeNo(), 1);
  }
}

// The card is still handed out although its removal empties the deck; the draw after that finds
// nothing and returns null.
TEST_F(BoardTest, KeptLastCardLeavesAnEmptyDeck) {
  t.board.getChances() = {card(4, ActionType::JAIL)};
  EXPECT_NE(t.board.getNextCard(ItemType::CHANCE), nullptr);
  EXPECT_TRUE(t.board.getChances().empty());
  EXPECT_EQ(t.board.getNextCard(ItemType::CHANCE), nullptr);
}

TEST_F(BoardTest, DrawPositionOutsideTheDeckStartsAtTheTop) {
  for (int position : {3, 17, -2}) {
    // Refilled on each turn, because a draw marks its card and may shuffle the deck.
    t.board.getChances() = {card(1), card(2), card(3)};
    t.board.setLastChanceNo(position);
    EXPECT_EQ(t.board.getNextCard(ItemType::CHANCE)->getChangeNo(), 1) << position;
  }
  // The last card of a saved pass: drawn, then the pass ends.
  t.board.getChances() = {card(1), card(2), card(3)};
  // Index 2 is the last of three cards. Normal draws stop short of it, so the position is set by
  // hand.
  t.board.setLastChanceNo(2);
  EXPECT_EQ(t.board.getNextCard(ItemType::CHANCE)->getChangeNo(), 3);
  EXPECT_EQ(t.board.getLastChanceNo(), 0);
}

// Adds break-even records to the board fixture. "G2" has two records on purpose, to tell the
// queries that use the last one from those that read both.
class BreakEvenTest : public BoardTest {
 protected:
  void SetUp() override {
    // After the code come the factors for one square, for the whole group, for one to four houses
    // and for the hotel.
    t.board.setBreakEvenList({BreakEven("G1", 30, 15, 4.5, 3.2, 2.1, 2.1, 2.5),
                              BreakEven("G2", 9, 8, 7, 6, 5, 4, 3),
                              BreakEven("G2", 90, 80, 70, 60, 50, 40, 30)});
  }
};

// The fallback is the last factor in constructor order that is not zero: 13 in the first record,
// where the three after it are zero. A rental type outside the enumeration gets the same fallback.
TEST_F(BreakEvenTest, FactorOfARecordAndItsFallback) {
  BreakEven record("G", 11, 12, 0, 13, 0, 0, 0);
  EXPECT_EQ(record.getBreakEvenFactor(RentalType::ALL), 12);
  EXPECT_EQ(record.getBreakEvenFactor(RentalType::TWOHOUSES), 13);
  EXPECT_EQ(record.getBreakEvenFactor(static_cast<RentalType>(9)), 13);
  EXPECT_EQ(record.getPossibleBreakEvenFactor(), 13);
  EXPECT_EQ(BreakEven("G", 11, 0, 0, 0, 0, 0, 0).getPossibleBreakEvenFactor(), 11);
  EXPECT_EQ(BreakEven("G", 11, 0, 0, 0, 0, 0, 2).getPossibleBreakEvenFactor(), 2);
}

TEST_F(BreakEvenTest, BoardQueries) {
  EXPECT_EQ(t.board.getBreakEvenFactor("G1", RentalType::ALL), 15);
  EXPECT_EQ(t.board.getBreakEvenFactor("G1", RentalType::ONE), 30);
  EXPECT_EQ(t.board.getBreakEvenFactor("G2", RentalType::HOTEL), 30) << "the last record counts";
  // The expected value is the plain sum of the five building factors, 14.4 here, with no division.
  // For "G2" the sums of both records are added, 25 and 250.
  EXPECT_DOUBLE_EQ(t.board.getAvgBreakEvenFactor("G1"), 4.5 + 3.2 + 2.1 + 2.1 + 2.5);
  EXPECT_DOUBLE_EQ(t.board.getAvgBreakEvenFactor("G2"), 25 + 250);
  EXPECT_EQ(t.board.getMinBreakEvenFactor("G1"), 2.1);
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("G1"), 3) << "the tie keeps three houses";
  // The minimum runs over both "G2" records, so the hotel factor 3 of the first one wins, although
  // the single-factor query above answers 30 from the last.
  EXPECT_EQ(t.board.getMinBreakEvenFactor("G2"), 3);
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("G2"), 5);
  const Board::MinBreakEven& both = t.board.getMinBreakEven("G2");
  EXPECT_EQ(both.factor, 3) << "one look-up gives the factor and the count";
  EXPECT_EQ(both.count, 5);
}

TEST_F(BreakEvenTest, NewRecordsReplaceTheKeptAnswers) {
  // These asks make the board keep answers from the old records, which the new list must then
  // replace.
  ASSERT_EQ(t.board.getMinBuildingCountByBreakEven("G1"), 3);
  ASSERT_EQ(t.board.getBreakEvenFactor("G2", RentalType::HOTEL), 30);
  t.board.setBreakEvenList(
      {BreakEven("G1", 30, 15, 4.5, 1.5, 2.1, 2.1, 2.5), BreakEven("G2", 9, 8, 7, 6, 5, 4, 3)});
  EXPECT_EQ(t.board.getBreakEvenFactor("G2", RentalType::HOTEL), 3) << "the records now held";
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("G1"), 2);
  EXPECT_EQ(t.board.getMinBreakEvenFactor("G1"), 1.5);
  const Board::MinBreakEven& both = t.board.getMinBreakEven("G1");
  EXPECT_EQ(both.factor, 1.5) << "the pair follows the new records too";
  EXPECT_EQ(both.count, 2);
  test::ModelTestBoard copy;
  t.board.copyTo(copy.board);
  EXPECT_EQ(copy.board.getMinBreakEvenFactor("G1"), 1.5) << "a copy answers from its records";
}

// The long codes share their first eleven characters, so a comparison of a prefix would mix up 7
// and 70. A code without a record gives 0.
TEST_F(BreakEvenTest, RecordsOfCodesAlikeStayApart) {
  t.board.setBreakEvenList({BreakEven("GroupNumber1", 1, 1, 1, 1, 1, 1, 7),
                            BreakEven("GroupNumber2", 1, 1, 1, 1, 1, 1, 70),
                            BreakEven("G", 1, 1, 1, 1, 1, 1, 8)});
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(t.board.getBreakEvenFactor("GroupNumber1", RentalType::HOTEL), 7);
    EXPECT_EQ(t.board.getBreakEvenFactor("GroupNumber2", RentalType::HOTEL), 70);
    EXPECT_EQ(t.board.getBreakEvenFactor("GroupNumber3", RentalType::HOTEL), 0);
    EXPECT_EQ(t.board.getBreakEvenFactor("G", RentalType::HOTEL), 8);
    EXPECT_EQ(t.board.getBreakEvenFactor("G1", RentalType::HOTEL), 0);
  }
}

// One-digit codes are answered by their digit, from the records held now.
TEST_F(BreakEvenTest, OneDigitRecordsFollowNewRecords) {
  t.board.setBreakEvenList(
      {BreakEven("1", 1, 1, 9, 8, 7, 6, 5), BreakEven("10", 1, 1, 1, 1, 1, 1, 1)});
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(t.board.getMinBreakEvenFactor("1"), 5);
    EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("1"), 5);
    EXPECT_EQ(t.board.getMinBreakEvenFactor("10"), 1) << "a code that starts with the digit";
    EXPECT_EQ(t.board.getMinBreakEvenFactor("2"), 1000) << "no record";
  }
  t.board.setBreakEvenList(
      {BreakEven("1", 1, 1, 3, 8, 7, 6, 5), BreakEven("2", 1, 1, 4, 4, 4, 4, 4)});
  EXPECT_EQ(t.board.getMinBreakEvenFactor("1"), 3) << "the records now held";
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("1"), 1);
  EXPECT_EQ(t.board.getBreakEvenFactor("2", RentalType::HOTEL), 4);
  EXPECT_EQ(t.board.getMinBreakEvenFactor("10"), 1000);
  test::ModelTestBoard copy;
  t.board.copyTo(copy.board);
  EXPECT_EQ(copy.board.getMinBreakEvenFactor("1"), 3) << "a copy answers from its records";
}

// The minimum starts at 1000 with count 0, and only a smaller factor replaces it. A caller can
// therefore tell "nothing found" by the count 0, also when a record exists but its factors are
// 1000 or more.
TEST_F(BreakEvenTest, GroupWithoutARecord) {
  EXPECT_EQ(t.board.getMinBreakEvenFactor("G9"), 1000);
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("G9"), 0);
  EXPECT_EQ(t.board.getBreakEvenFactor("G9", RentalType::HOTEL), 0);
  EXPECT_EQ(t.board.getAvgBreakEvenFactor("G9"), 0);
  t.board.setBreakEvenList({BreakEven("G9", 1, 1, 1000, 2000, 1000, 5000, 1000)});
  EXPECT_EQ(t.board.getMinBreakEvenFactor("G9"), 1000) << "never more than 1000";
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("G9"), 0);
}

// Rents of the group are added up, divided by the building costs plus one, then divided by the
// number of squares, and each division drops its remainder. A hotel counts as five buildings: 3
// squares * 5 * 100 + 1 = 1501. Dividing in another order could change the results.
TEST_F(BoardTest, BuildCostRateInIntegerSteps) {
  for (int i = 0; i < 3; ++i) {
    BoardItem& item = t.add(ItemType::LAND, "H3");
    item.setBuildingCost(100);
    item.setHotelRent(1000);
    item.setFirstHouseRent(2000);
  }
  BoardItem& a = t.add(ItemType::LAND, "H2");
  BoardItem& b = t.add(ItemType::LAND, "H2");
  // Squares 0 to 2 are the "H3" ones, since they were added first; the loop kept no references to
  // them.
  test::ModelTestBoard::relate({t.board.getItem(0), t.board.getItem(1), t.board.getItem(2)});
  test::ModelTestBoard::relate({&a, &b});
  for (BoardItem* item : {&a, &b}) {
    item->setBuildingCost(50);
    item->setSecondHouseRent(600);
  }
  EXPECT_EQ(t.board.getBuildCostRate("H3", BuildingType::HOTEL), 0);      // 3000/1501 = 1, 1/3 = 0
  EXPECT_EQ(t.board.getBuildCostRate("H3", BuildingType::ONEHOUSE), 6);   // 6000/301 = 19, /3
  EXPECT_EQ(t.board.getBuildCostRate("H2", BuildingType::TWOHOUSES), 2);  // 1200/201 = 5, /2
  EXPECT_EQ(t.board.getBuildCostRate("H2", BuildingType::NONE), 0);
  EXPECT_EQ(t.board.getBuildCostRate("none", BuildingType::HOTEL), 0);
}

}  // namespace
}  // namespace zk
