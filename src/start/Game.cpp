/*
 * Turns stored preferences into a game's rule values and seated players, and passes the turn.
 * settingsOf reads the preferences once into a Settings; SetGameFirstProperties then resets the
 * Game from it, so one Settings can start many games. Choices are stored as positions in the lists
 * of GamePrefs, while money and time limits are texts that go through small tables here.
 */
#include "start/Game.h"

#include <charconv>

#include "host/Preferences.h"
#include "host/Random.h"
#include "model/Board.h"
#include "start/GamePrefs.h"

namespace zk {

namespace {

// The whole text must be a number: "150000" is read, "2 dk" stops at the space and gives none. A
// value too large for int sets ec and gives none too. from_chars skips no leading blanks and takes
// no plus sign.
std::optional<int> decimalOf(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

struct TextValue {
  const char* text;
  int value;
};

// Rows come first because their texts are not plain integers: "200.000" would stop decimalOf at
// the dot. The array's size is deduced, so a table can grow without a count to keep in step.
template <std::size_t N>
std::optional<int> lookup(const TextValue (&table)[N], const std::string& text) {
  for (const TextValue& row : table) {
    if (text == row.text) return row.value;
  }
  return decimalOf(text);
}

// The preference keys of one seat and what to use when they hold nothing usable. The colour
// fallbacks 0 to 3 differ, so seats left at their defaults get different list positions.
struct Seat {
  const char* nameKey;
  const char* nameFallback;
  const char* colorKey;
  int colorFallback;
  const char* typeKey;  // none for seat 0: always a person
};

constexpr Seat kSeats[4] = {
    {GamePrefs::PLAYER_NAME, "PlayerO", GamePrefs::PLAYER_COLOR, 0, nullptr},
    {GamePrefs::FP_NAME, "PlayerP", GamePrefs::FP_COLOR, 1, GamePrefs::FP_TYPE},
    {GamePrefs::SP_NAME, "PlayerS", GamePrefs::SP_COLOR, 2, GamePrefs::SP_TYPE},
    {GamePrefs::TP_NAME, "PlayerT", GamePrefs::TP_COLOR, 3, GamePrefs::TP_TYPE},
};

// The sound and start values are kept as the texts "true" and "false", and code that reads them
// compares with these; anything but 1 counts as off.
std::string onOff(const Preferences& prefs, const char* key) {
  return prefs.getInt(key, 0) == 1 ? "true" : "false";
}

}  // namespace

std::optional<int> Game::startMoneyOf(const std::string& text) {
  static const TextValue table[] = {{"100.000", 100000},
                                    {"150.000", 150000},
                                    {"200.000", 200000},
                                    {"250.000", 250000},
                                    {"300.000", 300000}};
  return lookup(table, text);
}

// 0 stands for no limit, the same number settingsOf falls back to for an unknown text.
std::optional<int> Game::finishMoneyOf(const std::string& text) {
  static const TextValue table[] = {{"Limit Yok", 0},
                                    {"500.000", 500000},
                                    {"750.000", 750000},
                                    {"1.000.000", 1000000},
                                    {"1.250.000", 1250000}};
  return lookup(table, text);
}

std::optional<int> Game::gameTimeOf(const std::string& text) {
  static const TextValue table[] = {{"Limit Yok", 0}, {"2 dk", 2},   {"30 dk", 30},
                                    {"60 dk", 60},    {"90 dk", 90}, {"120 dk", 120}};
  return lookup(table, text);
}

// Matches the Turkish names exactly, byte for byte, so this source and the colour list must share
// one encoding. An unknown name becomes blue.
Color Game::getPlayerColor(const std::string& color) {
  if (color == "Mavi") return Color::BLUE;
  if (color == "Kırmızı") return Color::RED;
  if (color == "Yeşil") return Color::GREEN;
  if (color == "Sarı") return Color::YELLOW;
  return Color::BLUE;
}

int Game::pawnSpeed(const Preferences& prefs) {
  return GamePrefs::position(prefs, GamePrefs::PAWN_SPEED, 0,
                             static_cast<int>(GamePrefs::pawnSpeedKeys.size()));
}

// Builds everything a start needs without touching a Game or drawing a random number.
Game::Settings Game::settingsOf(const Preferences& prefs, Log& log) {
  Settings settings;
  GameValues& v = settings.values;
  // The stored position 0 to 2 becomes 2 to 4 players; the fallback position 2 means four.
  v.PLAYER_COUNT = GamePrefs::position(prefs, GamePrefs::PLAYER_COUNT, 2, 3) + 2;
  int money = GamePrefs::position(prefs, GamePrefs::START_MONEY, 2,
                                  static_cast<int>(GamePrefs::moneyList.size()));
  // Dereferenced without a test, so each text in moneyList must have a row in startMoneyOf's table
  // or be a plain integer.
  v.START_MONEY = *startMoneyOf(std::string(GamePrefs::moneyList[money]));
  // No screen writes these two; a text the tables do not know means no limit.
  v.FINISH_MONEY = finishMoneyOf(prefs.getText(GamePrefs::FINISH_MONEY, "Limit Yok")).value_or(0);
  v.GAME_TIME = gameTimeOf(prefs.getText(GamePrefs::GAME_TIME, "Limit Yok")).value_or(0);
  // The stored position is the number of estates; the list's texts are only for display.
  v.RANDOM_MODE = GamePrefs::position(prefs, GamePrefs::RANDOM_MODE, 0, GamePrefs::randomCount);
  v.PAWN_SPEED = pawnSpeed(prefs);
  v.HOME_TYPE = GamePrefs::position(prefs, GamePrefs::HOME_TYPE, 0,
                                    static_cast<int>(GamePrefs::homeType.size()));
  v.PAWN_TYPE = GamePrefs::position(prefs, GamePrefs::PAWN_TYPE, 0,
                                    static_cast<int>(GamePrefs::pawnType.size()));
  v.PLAYER_TYPE = GamePrefs::position(prefs, GamePrefs::PLAYER_TYPE, 0,
                                      static_cast<int>(GamePrefs::playerIconType.size()));
  v.PAY_TYPE = GamePrefs::position(prefs, GamePrefs::PAY_TYPE, 0, 2);
  v.BOARD_TYPE = GamePrefs::position(prefs, GamePrefs::BOARD_TYPE, 0,
                                     static_cast<int>(GamePrefs::boardType.size()));
  v.SOUND_DICE_ROLL = onOff(prefs, GamePrefs::DICE_ROLL_SOUND);
  v.SOUND_BUILD_HOUSE = onOff(prefs, GamePrefs::BUILD_SOUND);
  v.SOUND_PLAYER_CHANGE = onOff(prefs, GamePrefs::PLAYER_CHANGE_SOUND);
  v.SOUND_PAY_MONEY = onOff(prefs, GamePrefs::PAYMENT_SOUND);
  v.SOUND_SELL_HOUSE = onOff(prefs, GamePrefs::DESTROY_SOUND);
  v.START_WITH_YOU = onOff(prefs, GamePrefs::START_WITH_PLAYER);
  settings.seats.resize(static_cast<std::size_t>(v.PLAYER_COUNT));
  for (int seat = 0; seat < v.PLAYER_COUNT; ++seat) {
    const Seat& keys = kSeats[seat];
    Settings::Seat& taken = settings.seats[static_cast<std::size_t>(seat)];
    int color = GamePrefs::position(prefs, keys.colorKey, keys.colorFallback,
                                    static_cast<int>(GamePrefs::colorList.size()));
    // Seat 0 has no type key and keeps the default type, a person. For the others only the list
    // entry "ANDROID" makes a computer player.
    if (keys.typeKey) {
      int kind = GamePrefs::position(prefs, keys.typeKey, 1,
                                     static_cast<int>(GamePrefs::playerTypeList.size()));
      if (GamePrefs::playerTypeList[kind] == "ANDROID") taken.type = PlayerType::BOT;
    }
    taken.name = GamePrefs::playerName(prefs, keys.nameKey, keys.nameFallback, log);
    taken.color = getPlayerColor(std::string(GamePrefs::colorList[color]));
  }
  return settings;
}

void Game::SetGameFirstProperties(const Preferences& prefs, Random& random, Board& gameBoard) {
  SetGameFirstProperties(settingsOf(prefs, gameBoard.getLog()), random, gameBoard);
}

// Resets the values, players, ledger, split groups and swaps of an earlier game, so the same Game
// can be started again. Clearing players destroys the old Player objects; pointers to them kept
// elsewhere are dead from then on.
void Game::SetGameFirstProperties(const Settings& settings, Random& random, Board& gameBoard) {
  static_cast<GameValues&>(*this) = settings.values;
  // Drawn even when seat 0 is to start, so that the setting does not shift the random numbers that
  // follow, such as the shuffles and the deal.
  int drawn = random.range(0, PLAYER_COUNT);
  board = &gameBoard;
  activePlayer = START_WITH_YOU == "true" ? 0 : drawn;
  players.clear();
  ledger = Ledger{};
  splitGroups.clear();
  players.reserve(static_cast<std::size_t>(PLAYER_COUNT));
  swaps.clear();
  for (int seat = 0; seat < PLAYER_COUNT; ++seat) {
    const Settings::Seat& taken = settings.seats[static_cast<std::size_t>(seat)];
    auto player = std::make_unique<Player>();
    // Player numbers count from 1, list indexes from 0: seat 0 is player 1.
    player->setPlayerDefault(taken.type, seat + 1, taken.name, taken.color, START_MONEY);
    players.push_back(std::move(player));
  }
}

// Tries each seat once, ending with the current one. With four players and seat 3 active, 4 wraps
// to 0; if seat 0 is bankrupt the next try is seat 1. When nobody else is left the last try comes
// back to the starting index.
void Game::nextPlayer() {
  if (players.empty()) return;
  for (std::size_t tried = 0; tried < players.size(); ++tried) {
    activePlayer += 1;
    if (activePlayer >= PLAYER_COUNT) activePlayer -= PLAYER_COUNT;
    Player* next = getActivePlayer();
    if (next && !next->isBankrupt()) return;
  }
}

}  // namespace zk
