/*
 * Collects readable messages about everything wrong with a loaded board, without changing it.
 * BoardCheck::problems starts from the board's own read problems, gives up if the number of
 * squares is wrong, then walks the squares and finally both decks. The helpers for squares produce
 * bare messages, and the caller puts the definition file and the square in front of them. An empty
 * result means that no check found anything.
 */
#include "model/BoardCheck.h"

#include <algorithm>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"

namespace zk {

namespace {

// Also the bound for MOVE cards, whose values must be places 0 to 39.
constexpr int kSquares = 40;

// The board's source names stay empty until a file is read, and then the message simply has no
// file prefix.
std::string inFile(const std::string& file) {
  return file.empty() ? "" : file + ": ";
}

// Takes the index in the list, not the square's own board order, so the message points to the
// right entry even when that order is wrong. The name is cut to 40 bytes to keep messages short.
std::string squareName(const BoardItem& square, std::size_t position) {
  std::string name = square.getName().substr(0, 40);
  return "square " + std::to_string(position) + (name.empty() ? "" : " (" + name + ")");
}

// "" when 1 ≤ value ≤ kMaxAmount (0 allowed when may be zero).
std::string amountProblem(const char* field, int value, bool mayBeZero = false) {
  // A zero passes only as "not given": 0 is refused for a needed field but accepted for an
  // unneeded one, while -1 is refused for both.
  const int low = mayBeZero ? 0 : 1;
  if (value >= low && value <= BoardCheck::kMaxAmount) return "";
  return std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
         " to " + std::to_string(BoardCheck::kMaxAmount);
}

struct Amount {
  const char* field;
  int (BoardItem::*get)() const;
};

constexpr Amount kPrice[] = {{"Price", &BoardItem::getPrice},
                             {"Mortgage", &BoardItem::getMortgage}};
// checkAmounts compares these texts to decide which rents a mall or bridge needs, so changing one
// here can change the rule as well as the message.
constexpr Amount kRentsAndCost[] = {
    {"LandRent", &BoardItem::getLandRent},
    {"FirstHouseRent", &BoardItem::getFirstHouseRent},
    {"TwoHouseRent", &BoardItem::getSecondHouseRent},
    {"ThreeHouseRent", &BoardItem::getThirdHouseRent},
    {"FourHouseRent", &BoardItem::getFourthHouseRent},
    {"HotelRent", &BoardItem::getHotelRent},
    {"BuildingCost", &BoardItem::getBuildingCost},
};

// The fields each kind of square needs (a bridge's rent is a multiple of the dice for one and
// two bridges), and no amount out of range anywhere.
void checkAmounts(const BoardItem& square, bool inPlay, std::vector<std::string>& found) {
  const auto need = [&](const Amount& amount, bool mayBeZero) {
    std::string problem = amountProblem(amount.field, (square.*amount.get)(), mayBeZero);
    if (!problem.empty()) found.push_back(std::move(problem));
  };
  const ItemType type = square.getType();
  const bool estate = square.isEstate();
  for (const Amount& amount : kPrice) need(amount, !estate);
  for (const Amount& amount : kRentsAndCost) {
    // A std::string, so that the comparisons below compare the text and not the pointers.
    const std::string field = amount.field;
    // Land needs all seven amounts, the two kinds below override this, and any other kind needs
    // none of them.
    bool required = type == ItemType::LAND;
    // A mall's rents by the number of malls sit in the same fields; it has no building cost.
    if (type == ItemType::AVM) required = field != "BuildingCost";
    if (type == ItemType::BRIDGE) required = field == "FirstHouseRent" || field == "TwoHouseRent";
    need(amount, !required);
  }
  // Equal amounts pass: a price of 100 allows a mortgage of up to 100.
  if (estate && square.getMortgage() > square.getPrice()) {
    found.push_back("Mortgage " + std::to_string(square.getMortgage()) + " is above Price " +
                    std::to_string(square.getPrice()));
  }
  // Buildings are normal once a game is under way, so they count as a problem only on a board not
  // yet in play.
  if (!inPlay && square.getBuildingType() != BuildingType::NONE) {
    found.push_back("starts with BuildingType " + toString(square.getBuildingType()));
  }
  if (square.getName().size() > BoardCheck::kMaxText) {
    found.push_back("Name is longer than " + std::to_string(BoardCheck::kMaxText) + " bytes");
  }
}

// Each square of a group lists every other square of it, and only those.
void checkRelations(const Board& board, const BoardItem& square, std::vector<std::string>& found) {
  const auto& related = square.getRelatedItems();
  // A missing list differs from an empty one: an empty list goes on to the count at the end, where
  // an estate alone in its group passes.
  if (!related) {
    if (square.isEstate()) found.push_back("has no group relation");
    return;
  }
  std::vector<const BoardItem*> seen;
  // Each entry gets at most one message, from the first test that fails.
  for (const BoardItem* other : *related) {
    const std::string which = "relates to square " + std::to_string(other->getBoardOrder());
    if (other == &square) {
      found.push_back("relates to itself");
    } else if (std::find(seen.begin(), seen.end(), other) != seen.end()) {
      found.push_back(which + " twice");
    } else if (other->getGroupCode() != square.getGroupCode() ||
               other->getType() != square.getType()) {
      found.push_back(which + ", which is not of its group and kind");
    } else if (!other->getRelatedItems() ||
               std::find(other->getRelatedItems()->begin(), other->getRelatedItems()->end(),
                         &square) == other->getRelatedItems()->end()) {
      found.push_back(which + ", which does not relate back");
    }
    // Entries already reported are kept too, so the count below measures the length of the list,
    // not its correct entries.
    seen.push_back(other);
  }
  // Squares that are not estates may have relations, which are checked above, but need not list
  // their whole group.
  if (!square.isEstate()) return;
  const auto members =
      std::count_if(board.getItems().begin(), board.getItems().end(), [&](const auto& item) {
        return item.get() != &square && item->getGroupCode() == square.getGroupCode();
      });
  // In a group of three each square has two others, so a list of one gives "relates to 1 of the 2
  // other squares".
  if (static_cast<std::ptrdiff_t>(seen.size()) < members) {
    found.push_back("relates to " + std::to_string(seen.size()) + " of the " +
                    std::to_string(members) + " other squares of group " + square.getGroupCode());
  }
}

// Returns only the first problem of a card, or "" for none. The value is checked for MONEY and
// MOVE alone.
std::string cardProblem(const Card& card) {
  const CardAction& action = card.getCardAction();
  const int value = action.getCardActionValue();
  if (card.getText().size() > BoardCheck::kMaxText) {
    return "text is longer than " + std::to_string(BoardCheck::kMaxText) + " bytes";
  }
  if (action.getCardActionType() == ActionType::MONEY &&
      (value < 0 || value > BoardCheck::kMaxCardMoney)) {
    return "money " + std::to_string(value) + " is outside 0 to " +
           std::to_string(BoardCheck::kMaxCardMoney);
  }
  if (action.getCardActionType() == ActionType::MOVE && (value < 0 || value >= kSquares)) {
    return "move " + std::to_string(value) + " is outside 0 to " + std::to_string(kSquares - 1);
  }
  return "";
}

void checkDeck(const Board::Deck& deck, const std::string& file, const char* kind,
               std::vector<std::string>& found) {
  // Reported here because the loop below would pass an empty deck silently.
  if (deck.empty()) {
    found.push_back(inFile(file) + "the " + kind + " deck is empty");
    return;
  }
  for (const auto& card : deck) {
    const std::string problem = cardProblem(*card);
    if (!problem.empty()) {
      found.push_back(inFile(file) + kind + " card " + std::to_string(card->getChangeNo()) + ": " +
                      problem);
    }
  }
}

}  // namespace

std::vector<std::string> BoardCheck::problems(const Board& board, bool inPlay) {
  // A file that could not be read explains what follows from it.
  std::vector<std::string> found = board.getReadProblems();
  const Board::Sources& sources = board.getSources();
  const auto& items = board.getItems();
  if (items.size() != kSquares) {
    found.push_back(inFile(sources.squares) + "the board has " + std::to_string(items.size()) +
                    " squares instead of " + std::to_string(kSquares));
    // The checks by position would mean little on a board of the wrong size, so the decks are left
    // unchecked as well.
    return found;
  }
  for (std::size_t position = 0; position < items.size(); ++position) {
    const BoardItem& square = *items[position];
    const std::string name = squareName(square, position);
    std::vector<std::string> squareProblems;
    // Board::placeOf uses the order as an index and compares the square found there, so a square
    // at position 6 with order 7 would not be found.
    if (square.getBoardOrder() != static_cast<int>(position)) {
      squareProblems.push_back("BoardOrder is " + std::to_string(square.getBoardOrder()));
    }
    checkAmounts(square, inPlay, squareProblems);
    for (const std::string& problem : squareProblems) {
      found.push_back(inFile(sources.squares) + name + ": " + problem);
    }
    // Kept apart from the square's own problems because relations come from another definition
    // file, which the message must name.
    std::vector<std::string> relationProblems;
    checkRelations(board, square, relationProblems);
    for (const std::string& problem : relationProblems) {
      found.push_back(inFile(sources.relations) + name + ": " + problem);
    }
  }
  checkDeck(board.getChances(), sources.chances, "chance", found);
  checkDeck(board.getChests(), sources.chests, "chest", found);
  return found;
}

}  // namespace zk
