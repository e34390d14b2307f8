/*
 * Turns the XML text for squares, relations, cards and break-even records into model objects,
 * walking an XmlCursor node by node. The readers keep one current record or square, hand each
 * known element's text to a converter or setter, and stop at the first bad value with a one-line
 * reason. Unknown elements are passed over. Objects finished before a failure stay in the caller's
 * output, so a caller that gets a reason back has to drop them. Squares must be read before
 * relations, which are positions in the list of squares.
 */
#include "model/BoardFileReader.h"

#include "host/XmlCursor.h"
#include "model/NumberText.h"
#include "model/RGBCode.h"

namespace zk {

namespace {

// A short, printable quote of a value for the log line.
std::string quote(const std::string& text) {
  constexpr std::size_t kMax = 32;
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
    // Plain char may be signed: without the cast a UTF-8 byte above 0x7f would compare as
    // negative, fall under 0x20 and show as '?'.
    unsigned char c = static_cast<unsigned char>(text[i]);
    shown += (c < 0x20 || c == 0x7f) ? '?' : text[i];
  }
  if (text.size() > kMax) shown += "...";
  return "\"" + shown + "\"";
}

std::string badValue(const std::string& element, const std::string& text) {
  return "bad " + element + " value " + quote(text);
}

std::string beforeRecord(const std::string& element) {
  return "value element " + element + " before the first record";
}

std::string nestedRecord(const std::string& record) {
  return "record " + record + " inside another record";
}

std::string notXml(const XmlCursor& cursor) {
  return "not well-formed XML (" + cursor.error() + ")";
}

// Empty parts are kept, so "3,,5" gives "3", "" and "5", and a text without a comma comes back as
// one part, even when it is empty. readRelations therefore tests for a blank list before it
// splits.
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

struct IntField {
  const char* element;
  void (BoardItem::*set)(int);
};

constexpr IntField kSquareIntFields[] = {
    {"BoardOrder", &BoardItem::setBoardOrder},
    {"Price", &BoardItem::setPrice},
    {"Mortgage", &BoardItem::setMortgage},
    {"LandRent", &BoardItem::setLandRent},
    {"FirstHouseRent", &BoardItem::setFirstHouseRent},
    {"TwoHouseRent", &BoardItem::setSecondHouseRent},
    {"ThreeHouseRent", &BoardItem::setThirdHouseRent},
    {"FourHouseRent", &BoardItem::setFourthHouseRent},
    {"HotelRent", &BoardItem::setHotelRent},
    {"BuildingCost", &BoardItem::setBuildingCost},
};

// Has to accept exactly the elements setSquareValue handles: there, whatever matches no earlier
// branch is read as a colour. A name added here alone would be parsed as one.
bool isSquareValue(const std::string& element) {
  for (const IntField& field : kSquareIntFields) {
    if (element == field.element) return true;
  }
  return element == "Type" || element == "GroupCode" || element == "Name" || element == "Color" ||
         element == "BuildingType";
}

// Sets one value of a square; false when the text is not a valid form of it.
bool setSquareValue(BoardItem& square, const std::string& element, const std::string& text) {
  for (const IntField& field : kSquareIntFields) {
    if (element != field.element) continue;
    std::optional<int> number = parseInteger(text);
    if (!number) return false;
    (square.*field.set)(*number);
    return true;
  }
  if (element == "Type") {
    std::optional<ItemType> type = parseItemType(text);
    if (type) square.setType(*type);
    return type.has_value();
  }
  if (element == "BuildingType") {
    std::optional<BuildingType> level = parseBuildingType(text);
    if (level) square.setBuildingType(*level);
    return level.has_value();
  }
  if (element == "GroupCode") {
    square.setGroupCode(text);
    return true;
  }
  if (element == "Name") {
    square.setName(text);
    return true;
  }
  // Color is the one element left. Line breaks are taken out wherever they stand, so a value
  // spread over two lines is joined before it is trimmed and parsed; a blank one is valid and
  // means no colour.
  std::string color;
  for (char c : text) {
    if (c != '\r' && c != '\n') color += c;
  }
  color = trimText(color);
  if (color.empty()) {
    square.setColor(std::nullopt);
    return true;
  }
  std::optional<RGBCode> rgb = RGBCode::fromText(color);
  if (rgb) square.setColor(rgb);
  return rgb.has_value();
}

struct DecimalField {
  const char* element;
  void (BreakEven::*set)(double);
};

constexpr DecimalField kBreakEvenFields[] = {
    {"OneLand", &BreakEven::setOneLand},       {"AllLand", &BreakEven::setAllLand},
    {"OneHouse", &BreakEven::setOneHouse},     {"TwoHouse", &BreakEven::setTwoHouse},
    {"ThreeHouse", &BreakEven::setThreeHouse}, {"FourHouse", &BreakEven::setFourHouse},
    {"Hotel", &BreakEven::setHotel},
};

}  // namespace

std::string BoardFileReader::readSquares(const std::string& xml, Board& board,
                                         std::vector<std::unique_ptr<BoardItem>>& squares) {
  static const std::string kRecord = "BoardItem";
  XmlCursor cursor(xml);
  if (!cursor.ok()) return notXml(cursor);
  // Owns the record between its start and end tag; being set is also what marks a second start tag
  // as nested.
  std::unique_ptr<BoardItem> open;
  // A value after a record's end tag still belongs to that square, as in the card files.
  BoardItem* current = nullptr;
  while (cursor.read()) {
    const std::string& element = cursor.name();
    if (cursor.isStartElement()) {
      if (element == kRecord) {
        if (open) return nestedRecord(kRecord);
        open = std::make_unique<BoardItem>(&board);
        current = open.get();
      } else if (isSquareValue(element)) {
        if (!current) return beforeRecord(element);
        if (!setSquareValue(*current, element, cursor.text())) {
          return badValue(element, cursor.text());
        }
      }
    } else if (cursor.isEndElement() && element == kRecord && open) {
      // Moving the pointer leaves the square at its address: current stays valid for late values,
      // and open turns null, which lets the next record start.
      squares.push_back(std::move(open));
    }
  }
  return "";
}

// A BoardOrder stays selected until the next one, and RelatedItems sets the list of that square; a
// second list for the same square replaces the first. The pointers stored are not owning and last
// as long as the objects in squares.
std::string BoardFileReader::readRelations(
    const std::string& xml, const std::vector<std::unique_ptr<BoardItem>>& squares,
    std::vector<std::optional<std::vector<BoardItem*>>>& relations) {
  XmlCursor cursor(xml);
  if (!cursor.ok()) return notXml(cursor);
  // Old entries are dropped here. A square the file gives no list keeps nullopt, which differs
  // from the empty list of a square that stands alone.
  relations.assign(squares.size(), std::nullopt);
  bool started = false;
  int current = -1;
  const int count = static_cast<int>(squares.size());
  while (cursor.read()) {
    if (!cursor.isStartElement()) continue;
    const std::string& element = cursor.name();
    if (!started) {
      started = element == "RelatedBoardItem";
      continue;
    }
    if (element == "BoardOrder") {
      std::optional<int> order = parseInteger(cursor.text());
      if (!order) return badValue(element, cursor.text());
      // Positions count from 0: with 40 squares, 39 is the last one taken and 40 is refused. The
      // check is what makes the indexing below valid.
      if (*order < 0 || *order >= count) {
        return "BoardOrder " + std::to_string(*order) + " outside the " + std::to_string(count) +
               " squares";
      }
      current = *order;
    } else if (element == "RelatedItems") {
      if (current < 0) return "RelatedItems before any BoardOrder";
      std::vector<BoardItem*> related;
      // An empty list is a group of one square.
      if (!trimText(cursor.text()).empty()) {
        std::vector<std::string> parts = splitCommas(cursor.text());
        related.reserve(parts.size());
        for (const std::string& part : parts) {
          std::optional<int> position = parseInteger(part);
          if (!position) return badValue(element, cursor.text());
          if (*position < 0 || *position >= count) {
            return "RelatedItems position " + std::to_string(*position) + " outside the " +
                   std::to_string(count) + " squares";
          }
          related.push_back(squares[static_cast<std::size_t>(*position)].get());
        }
      }
      relations[static_cast<std::size_t>(current)] = std::move(related);
    }
  }
  return "";
}

// Builds each card through a shared pointer that the deck also holds after the end tag. A late
// value therefore still reaches its card, wherever the shuffles have moved it.
std::string BoardFileReader::readCards(const std::string& xml, CardType type, Board& board,
                                       Board::Deck& deck) {
  // The element names end in the record's name: a CHANCE file uses IDChance, ValueChance and so
  // on, every other type the Chest forms.
  const std::string record = type == CardType::CHANCE ? "Chance" : "Chest";
  const std::string idElement = "ID" + record;
  const std::string valueElement = "Value" + record;
  const std::string typeElement = "Type" + record;
  const std::string statusElement = "Status" + record;
  const std::string usedElement = "Used" + record;
  const bool shuffle = board.getGameType() == "newGame";

  XmlCursor cursor(xml);
  if (!cursor.ok()) return notXml(cursor);
  // The limit is halved for the message because an element counts at its start and at its end:
  // 4096 nodes make 2048 elements.
  if (cursor.nodeCount() > kMaxCardNodes) {
    return "more than " + std::to_string(kMaxCardNodes / 2) + " elements";
  }
  std::shared_ptr<Card> current;
  // Kept apart from current, which stays set after the end tag and so cannot tell whether a record
  // is still open.
  bool open = false;
  while (cursor.read()) {
    const std::string& element = cursor.name();
    if (cursor.isStartElement() && element == record) {
      if (open) return nestedRecord(record);
      if (deck.size() >= kMaxDeck) return "more than " + std::to_string(kMaxDeck) + " cards";
      current = std::make_shared<Card>();
      current->setCardType(type);
      open = true;
      // Skips the shuffle at the end of the loop; without this a new game's deck would come out in
      // another order.
      continue;
    }
    if (cursor.isStartElement()) {
      const std::string& text = cursor.text();
      bool value = element == idElement || element == valueElement || element == typeElement ||
                   element == statusElement || element == usedElement;
      if (value && !current) return beforeRecord(element);
      if (element == idElement) {
        std::optional<int> number = parseInteger(text);
        if (!number) return badValue(element, text);
        current->setChangeNo(*number);
      } else if (element == valueElement) {
        current->setText(text);
      } else if (element == typeElement) {
        // An unknown type keeps the action's type.
        current->getCardAction().setActionType(text);
      } else if (element == statusElement) {
        if (!current->getCardAction().setActionOperatorValue(text)) {
          return badValue(element, text);
        }
      } else if (element == usedElement) {
        // Any text other than exactly "true", such as "True" or "1", means unused and is no error.
        current->setUsed(text == "true");
      }
    } else if (cursor.isEndElement() && element == record && open) {
      deck.push_back(current);
      open = false;
    }
    // A new game's deck order comes from these shuffles, so their number is part of the
    // behaviour: one after every node but a record's start tag.
    if (shuffle) board.shuffleCards(deck);
  }
  return "";
}

std::string BoardFileReader::readBreakEven(const std::string& xml,
                                           std::vector<BreakEven>& records) {
  static const std::string kRecord = "ItemBreakEven";
  XmlCursor cursor(xml);
  if (!cursor.ok()) return notXml(cursor);
  std::optional<BreakEven> open;
  // Like the other files, a value after a record's end tag belongs to that record.
  BreakEven* current = nullptr;
  while (cursor.read()) {
    const std::string& element = cursor.name();
    if (cursor.isEndElement()) {
      if (element == kRecord && open) {
        records.push_back(*open);
        open.reset();
        // The record was copied into the vector, so late values must go to that copy. The pointer
        // would dangle if a later push_back moved the vector's storage, but the next start tag has
        // pointed current at open by then.
        current = &records.back();
      }
      continue;
    }
    if (!cursor.isStartElement()) continue;
    if (element == kRecord) {
      if (open) return nestedRecord(kRecord);
      open.emplace();
      current = &*open;
      continue;
    }
    if (element == "GroupCode") {
      if (!current) return beforeRecord(element);
      current->setGroupCode(cursor.text());
      continue;
    }
    for (const DecimalField& field : kBreakEvenFields) {
      if (element != field.element) continue;
      if (!current) return beforeRecord(element);
      std::optional<double> factor = parseDecimal(cursor.text());
      if (!factor) return badValue(element, cursor.text());
      (current->*field.set)(*factor);
    }
  }
  return "";
}

}  // namespace zk
