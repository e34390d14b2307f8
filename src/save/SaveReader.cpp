/*
 * Parses a saved-game text into a SavedGame and refuses the whole text at the first fault found.
 * The game values are read first, because their player count bounds owners, seats and the turn;
 * players, squares, decks, the optional turn, kept cards and offers follow. crossCheck comes last,
 * as its rules span several records. A SaveError thrown on the way ends the reading, and
 * SaveReader::read returns its text as the reason.
 */
#include "save/SaveReader.h"

#include "host/TextCase.h"
#include "model/RGBCode.h"
#include "save/SaveRecord.h"
#include "save/TurnStateXml.h"
#include "start/GamePrefs.h"

namespace zk {

namespace {

constexpr int kSquares = 40;
// Two such amounts still add up within a 32-bit int: 2,000,000,000 is below 2,147,483,647.
constexpr int kMaxAmount = 1000000000;
constexpr int kMaxCards = 64;
// Each deck has one jail and one Rorodad card; a player keeps them, the decks get them back.
constexpr int kKeptOfEachKind = 2;

// Sizes become int so that comparisons with int limits, and a size minus 1, stay signed.
int listSize(std::size_t size) {
  return static_cast<int>(size);
}

// Hands back the text itself, not a bool, because the game keeps these settings as text. The match
// is exact: "True" or "1" is refused.
std::string setting(const Fields& fields, const char* name) {
  const std::string& text = fields.text(name);
  if (text != "true" && text != "false")
    fields.fail(std::string(name) + " is neither true nor false");
  return text;
}

void readGameValues(const SaveRecord& record, SavedGame& saved) {
  Fields f(record, "the game values");
  Game& game = saved.game;
  game.FINISH_MONEY = f.number("FinishMoney", 0, kMaxAmount);
  game.GAME_TIME = f.number("GameTime", 0, 100000);
  game.PLAYER_COUNT = f.number("PlayerCount", 2, 4);
  game.START_MONEY = f.number("StartMoney", 0, kMaxAmount);
  // The file counts players from 1 and the game from 0, so ActivePlayer 2 becomes index 1. The
  // upper bound needs PLAYER_COUNT, which must therefore be read before this.
  game.activePlayer = f.number("ActivePlayer", 1, game.PLAYER_COUNT) - 1;
  f.flag("RentFlag");
  saved.payRent = f.number("PayRent", 0, kMaxAmount);
  // A rough bound for both draw positions, as the decks are not read yet; readDeck compares them
  // with the real deck sizes.
  saved.lastChanceNo = f.number("LastChanceNo", 0, kMaxCards);
  saved.lastChestNo = f.number("LastChestNo", 0, kMaxCards);
  saved.moveValue = f.number("MoveValue", -79, 79);
  game.SOUND_PLAYER_CHANGE = setting(f, "SoundPlayerChange");
  game.SOUND_PAY_MONEY = setting(f, "SoundPayMoney");
  game.SOUND_BUILD_HOUSE = setting(f, "SoundBuildHouse");
  game.SOUND_SELL_HOUSE = setting(f, "SoundSellHouse");
  game.START_WITH_YOU = setting(f, "StartWithYou");
  game.SOUND_DICE_ROLL = setting(f, "DiceRoll");
  // The choices are stored as positions in the GamePrefs lists, so the highest one allowed is the
  // size minus 1: a list of three allows 0 to 2.
  game.HOME_TYPE = f.number("HomeType", 0, listSize(GamePrefs::homeType.size()) - 1);
  game.PAWN_TYPE = f.number("PawnType", 0, listSize(GamePrefs::pawnType.size()) - 1);
  game.PLAYER_TYPE = f.number("PlayerType", 0, listSize(GamePrefs::playerIconType.size()) - 1);
  game.PAY_TYPE = f.number("PayType", 0, 1);
  game.BOARD_TYPE = f.number("BoardType", 0, listSize(GamePrefs::boardType.size()) - 1);
  game.RANDOM_MODE = f.number("RandomMode", 0, GamePrefs::randomCount - 1, 0);
}

void readPlayer(const SaveRecord& record, int index, SavedGame& saved) {
  Fields f(record, "player " + std::to_string(index + 1));
  auto player = std::make_unique<Player>();
  player->setName(f.text("PlayerName"));
  player->setBoardLocation(f.number("BoardLocation", 0, kSquares - 1));
  // A budget may be below 0, unlike the prices and rents of a square.
  player->setBudget(f.number("Budget", -kMaxAmount, kMaxAmount));
  player->setDoubleDiceCount(f.number("DoubleDiceCount", 0, 3));
  // This limits one player; crossCheck adds up the cards of all players and decks.
  player->setJailCardAmount(f.number("JailCardAmount", 0, kKeptOfEachKind));
  player->setRorodadCardAmount(f.number("RorodadCardAmount", 0, kKeptOfEachKind));
  player->setMoveWaitCount(f.number("MoveWaitCount", 0, 4));
  // Owners, bidders and the active player are found by position in the list, so a record out of
  // order would hand estates to the wrong player. The record at index 0 must carry PlayerNo 1.
  if (f.number("PlayerNo", 1, 4) != index + 1) f.fail("PlayerNo does not match its place");
  player->setPlayerNo(index + 1);
  // Compared in lower case, so "USER" and "user" read alike.
  const std::string type = lowerAscii(f.text("TypeName"));
  if (type != "user" && type != "bot") f.fail("TypeName is neither USER nor BOT");
  player->setType(type == "user" ? PlayerType::USER : PlayerType::BOT);
  std::optional<Color> color = parseColor(f.text("PlayerColor"));
  // The dereference below relies on fail not returning; the same holds for the type and building
  // level in readSquare.
  if (!color) f.fail("unknown PlayerColor");
  player->setColor(*color);
  player->setBankrupt(f.flag("PlayerBankrupt"));
  player->setInJail(f.flag("InJail"));
  player->setCanTakeSalary(f.flag("CanTakeSalary", false));
  saved.game.players.push_back(std::move(player));
}

void readSquare(const SaveRecord& record, int index, SavedGame& saved) {
  Fields f(record, "square " + std::to_string(index));
  auto item = std::make_unique<BoardItem>(nullptr);
  // Owners and trade offers refer to squares by number, so the place in the file and BoardOrder
  // must agree.
  if (f.number("BoardOrder", 0, kSquares - 1) != index)
    f.fail("BoardOrder does not match its place");
  item->setBoardOrder(index);
  std::optional<ItemType> type = parseItemType(f.text("Type"));
  if (!type) f.fail("unknown Type");
  item->setType(*type);
  item->setGroupCode(f.text("GroupCode"));
  item->setName(f.text("Name"));
  // A square may have no Color at all, but one that is present must be readable.
  if (f.has("Color")) {
    std::optional<RGBCode> color = RGBCode::fromText(f.text("Color"));
    if (!color) f.fail("unreadable Color");
    item->setColor(color);
  }
  item->setPrice(f.number("Price", 0, kMaxAmount));
  item->setMortgage(f.number("Mortgage", 0, kMaxAmount));
  std::optional<BuildingType> level = parseBuildingType(f.text("BuildingType"));
  if (!level) f.fail("unknown BuildingType");
  item->setBuildingType(*level);
  item->setLandRent(f.number("LandRent", 0, kMaxAmount));
  item->setFirstHouseRent(f.number("FirstHouseRent", 0, kMaxAmount));
  item->setSecondHouseRent(f.number("TwoHouseRent", 0, kMaxAmount));
  item->setThirdHouseRent(f.number("ThreeHouseRent", 0, kMaxAmount));
  item->setFourthHouseRent(f.number("FourHouseRent", 0, kMaxAmount));
  item->setHotelRent(f.number("HotelRent", 0, kMaxAmount));
  item->setBuildingCost(f.number("BuildingCost", 0, kMaxAmount));
  // 0 means no owner and becomes -1; 3 becomes seat 2. The seat is kept beside the square, and
  // GameRestorer::build turns it into a player pointer.
  const int owner = f.number("Owner", 0, saved.game.PLAYER_COUNT) - 1;
  item->setIsMortgaged(f.flag("IsMortgaged"));
  // These rules combine type, level, owner and mortgage, so they come after all four are read. A
  // LAND square with a house passes only when it is owned and not mortgaged.
  if (owner >= 0 && !item->isEstate()) f.fail("it is owned but is no estate");
  if (owner < 0 && item->getIsMortgaged()) f.fail("it is mortgaged but has no owner");
  if (*level != BuildingType::NONE &&
      (*type != ItemType::LAND || owner < 0 || item->getIsMortgaged())) {
    f.fail("it has buildings but may not");
  }
  // Both lists grow together, which keeps owners[i] the owner of squares[i].
  saved.squares.push_back(std::move(item));
  saved.owners.push_back(owner);
}

void readCard(const SaveRecord& record, CardType type, int index, Board::Deck& deck) {
  // The field names are put together from this word, so one function reads both decks: "ID" +
  // "Chest" gives IDChest.
  const std::string kind = type == CardType::CHANCE ? "Chance" : "Chest";
  Fields f(record, kind + " card " + std::to_string(index + 1));
  auto card = std::make_shared<Card>();
  card->setCardType(type);
  card->setChangeNo(f.number(("ID" + kind).c_str(), 0, 1000000));
  card->setText(f.text(("Value" + kind).c_str()));
  // The action setters report an unreadable text by returning false, which is turned into a
  // failure naming the field, such as TypeChance.
  if (!card->getCardAction().setActionType(f.text(("Type" + kind).c_str()))) {
    f.fail("unknown Type" + kind);
  }
  if (!card->getCardAction().setActionOperatorValue(f.text(("Status" + kind).c_str()))) {
    f.fail("unreadable Status" + kind);
  }
  card->setUsed(f.flag(("Used" + kind).c_str()));
  deck.push_back(std::move(card));
}

void readDeck(const SaveRecord& root, CardType type, Board::Deck& deck, int position) {
  const std::string kind = type == CardType::CHANCE ? "Chance" : "Chest";
  std::vector<const SaveRecord*> records = root.all(kind);
  // An empty deck is refused as well as an overlong one, and the count is tested before a card is
  // read.
  if (records.empty() || listSize(records.size()) > kMaxCards) {
    throw SaveError("the " + kind + " deck has " + std::to_string(records.size()) + " cards");
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    readCard(*records[i], type, static_cast<int>(i), deck);
  }
  // A position equal to the deck size is accepted: with 16 cards, 16 passes and 17 is refused.
  if (position > listSize(deck.size())) {
    throw SaveError("the " + kind + " draw position lies past the deck");
  }
}

void readKept(const SaveRecord& root, SavedGame& saved) {
  for (const SaveRecord* record : root.all("KeptCard")) {
    Fields f(*record, "a kept card");
    const std::string& deck = f.text("KeptDeck");
    const std::string& kind = f.text("KeptKind");
    if ((deck != "Chance" && deck != "Chest") || (kind != "Jail" && kind != "Rorodad")) {
      f.fail("unknown deck or kind");
    }
    // Uses the slots of BackupManager::keptTexts. A second record for the same deck and kind
    // replaces the first, and a slot without a record keeps its initial text.
    saved.kept[deck == "Chance" ? 0 : 1][kind == "Jail" ? 0 : 1] = f.text("KeptText");
  }
}

void readSwaps(const SaveRecord& root, SavedGame& saved) {
  const int players = saved.game.PLAYER_COUNT;
  for (const SaveRecord* record : root.all("Swap")) {
    Fields f(*record, "a trade offer");
    SavedSwap swap;
    // -1 stands for no square here, while the two seats below use 0 in the file for nobody and
    // become -1.
    swap.square = f.number("SwapItem", -1, kSquares - 1);
    swap.owner = f.number("SwapItemOwner", 0, players) - 1;
    swap.bidder = f.number("SwapPlayer", 0, players) - 1;
    swap.swapPrice = f.number("ItemSwapPrice", -kMaxAmount, kMaxAmount);
    swap.offerPrice = f.number("ItemOfferPrice", -kMaxAmount, kMaxAmount);
    swap.offered = f.numbers("OfferItems", 0, kSquares - 1);
    swap.money = f.number("SwapMoney", -kMaxAmount, kMaxAmount);
    swap.rorodad = f.flag("UsedRorodadCard");
    swap.result = f.text("SwapResult");
    saved.swaps.push_back(std::move(swap));
  }
}

// Adds the cards players hold to those of this kind lying in the decks: one jail card held and one
// in a deck make 2.
int keptCount(const SavedGame& saved, ActionType kind) {
  int count = 0;
  for (const auto& player : saved.game.players) {
    count +=
        kind == ActionType::JAIL ? player->getJailCardAmount() : player->getRorodadCardAmount();
  }
  for (const Board::Deck* deck : {&saved.chances, &saved.chests}) {
    for (const auto& card : *deck) {
      if (card->getCardAction().getCardActionType() == kind) ++count;
    }
  }
  return count;
}

// A bankrupt player still holds estates and the turn only until the message about the
// bankruptcy is confirmed.
bool leaving(const SavedGame& saved, int seat) {
  // Without a saved turn this is false, so no bankrupt player is excused. With one, the step must
  // be Info or Paying, and the seat must be the subject of the message or the active player.
  return saved.turn && (saved.turn->step == Step::Info || saved.turn->step == Step::Paying) &&
         (saved.turn->infoSubject == seat || saved.game.activePlayer == seat);
}

void crossCheck(const SavedGame& saved) {
  for (std::size_t i = 0; i < saved.owners.size(); ++i) {
    const int owner = saved.owners[i];
    // The test for -1 comes first because owner is used as an index. Its upper end is covered:
    // readSquare bounds it by PLAYER_COUNT, and read has matched the number of players to that.
    if (owner >= 0 && saved.game.players[owner]->isBankrupt() && !leaving(saved, owner)) {
      throw SaveError("square " + std::to_string(i) + " belongs to a bankrupt player");
    }
  }
  const int active = saved.game.activePlayer;
  if (saved.game.players[active]->isBankrupt() && !leaving(saved, active)) {
    throw SaveError("the active player is bankrupt");
  }
  // Just the upper limit is tested, so a save with fewer of these cards passes.
  if (keptCount(saved, ActionType::JAIL) > kKeptOfEachKind ||
      keptCount(saved, ActionType::RORODAD) > kKeptOfEachKind) {
    throw SaveError("it holds more jail or Rorodad cards than a game has");
  }
}

}  // namespace

std::string SaveReader::read(const std::string& xml, SavedGame& saved) {
  // Tested before parsing, so no records are built from an oversized text.
  if (xml.size() > kMaxBytes) {
    return "it is " + std::to_string(xml.size()) + " bytes long, far more than a saved game";
  }
  try {
    const SaveRecord root = SaveRecord::parse(xml);
    if (root.name != "ZelkaroXML") throw SaveError("its root element is not ZelkaroXML");
    // Everything is collected in this local and moved out after the last check, so a refused text
    // leaves the caller's saved as it was.
    SavedGame read;
    const SaveRecord* game = root.one("Game");
    if (!game) throw SaveError("it has no game values");
    readGameValues(*game, read);
    std::vector<const SaveRecord*> players = root.all("Player");
    // Must hold before the later readers run, since they accept seats up to PLAYER_COUNT and
    // crossCheck indexes the players with them.
    if (listSize(players.size()) != read.game.PLAYER_COUNT) {
      throw SaveError("it has " + std::to_string(players.size()) + " players instead of " +
                      std::to_string(read.game.PLAYER_COUNT));
    }
    for (std::size_t i = 0; i < players.size(); ++i)
      readPlayer(*players[i], static_cast<int>(i), read);
    std::vector<const SaveRecord*> squares = root.all("BoardItem");
    if (listSize(squares.size()) != kSquares) {
      throw SaveError("it has " + std::to_string(squares.size()) + " squares instead of 40");
    }
    for (std::size_t i = 0; i < squares.size(); ++i)
      readSquare(*squares[i], static_cast<int>(i), read);
    readDeck(root, CardType::CHANCE, read.chances, read.lastChanceNo);
    readDeck(root, CardType::CHEST, read.chests, read.lastChestNo);
    // The turn is optional; without it GameRestorer::build chooses the step through atThrow.
    if (const SaveRecord* turn = root.one("Turn")) {
      read.turn = TurnStateXml::read(*turn, read.game.PLAYER_COUNT, read.payRent, read.moveValue);
    }
    readKept(root, read);
    readSwaps(root, read);
    // Needs the players, owners, decks and turn, because leaving looks at the turn and keptCount
    // at the players and decks.
    crossCheck(read);
    saved = std::move(read);
  } catch (const SaveError& error) {
    // The reasons are worded as clauses, since BackupManager::readFromFile puts them after "cannot
    // be resumed: ".
    return error.what();
  }
  return "";
}

}  // namespace zk
