#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"

namespace zk {

// Parses the board definition files into new objects, so that the board takes them only when
// a whole file has been read. Each function returns "" on success, otherwise the reason.
class BoardFileReader {
 public:
  // Largest deck a card file may hold. The shuffles while reading cost the deck's size per
  // node, so the cap (and the one on nodes) also bounds the time a file can take.
  static constexpr std::size_t kMaxDeck = 64;
  static constexpr std::size_t kMaxCardNodes = 4096;

  // Records BoardItem; the squares are created for board.
  static std::string readSquares(const std::string& xml, Board& board,
                                 std::vector<std::unique_ptr<BoardItem>>& squares);
  // After the first RelatedBoardItem element: BoardOrder selects a square of squares,
  // RelatedItems gives its related list. relations gets one entry per square, set for the
  // squares the file names.
  static std::string readRelations(const std::string& xml,
                                   const std::vector<std::unique_ptr<BoardItem>>& squares,
                                   std::vector<std::optional<std::vector<BoardItem*>>>& relations);
  // Records Chance or Chest, appended to deck. While the board's game type is "newGame" the
  // deck is shuffled after every node but a record's start tag. A file with more than
  // kMaxCardNodes nodes, or a deck growing past kMaxDeck, is refused before it is shuffled.
  static std::string readCards(const std::string& xml, CardType type, Board& board,
                               Board::Deck& deck);
  // Records ItemBreakEven with decimal factors ("." as the mark).
  static std::string readBreakEven(const std::string& xml, std::vector<BreakEven>& records);
};

}  // namespace zk
