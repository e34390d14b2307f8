#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/Player.h"
#include "model/Swap.h"
#include "start/Ledger.h"

namespace zk {

class Board;
class Log;
class Preferences;
class Random;

// The rule values a new game reads from the preferences.
struct GameValues {
  int PLAYER_COUNT = 0;
  int START_MONEY = 0;
  int FINISH_MONEY = 0;
  int GAME_TIME = 0;
  int RANDOM_MODE = 0;
  std::string SOUND_PLAYER_CHANGE;
  std::string SOUND_PAY_MONEY;
  std::string SOUND_BUILD_HOUSE;
  std::string SOUND_SELL_HOUSE;
  std::string SOUND_DICE_ROLL;
  std::string START_WITH_YOU;
  int PAWN_SPEED = 0;
  int HOME_TYPE = 0;
  int PAWN_TYPE = 0;
  int PLAYER_TYPE = 0;
  int PAY_TYPE = 0;
  int BOARD_TYPE = 0;
};

// The running game: rule values read from the preferences, the seated players, the board
// and the answered trade offers. Where the turn stands is the rules' TurnState.
class Game : public GameValues {
 public:
  Game() = default;
  Game(const std::string&, const std::string&) {}

  // Everything a new game takes from the preferences: read once, it starts any number of
  // games (the simulator's) without looking a key up again.
  struct Settings {
    GameValues values;
    struct Seat {
      PlayerType type = PlayerType::USER;
      std::string name;
      Color color = Color::BLUE;
    };
    std::vector<Seat> seats;
  };
  // A name cut to fit is noted in the log.
  static Settings settingsOf(const Preferences& prefs, Log& log);

  // Rule values and players from the stored preferences; one draw for the first player.
  void SetGameFirstProperties(const Preferences& prefs, Random& random, Board& board);
  // The same from settings read before.
  void SetGameFirstProperties(const Settings& settings, Random& random, Board& board);

  Player* getActivePlayer() const { return getPlayer(activePlayer); }
  // The player at list index 0 … PLAYER_COUNT-1; none outside.
  Player* getPlayer(int index) const {
    if (index < 0 || index >= static_cast<int>(players.size())) return nullptr;
    return players[static_cast<std::size_t>(index)].get();
  }
  Board* getBoard() const { return board; }

  // Passes the turn to the next player who is not bankrupt (stays put when there is none).
  void nextPlayer();

  // Text-to-number tables of the rule values; a text in no row reads as a decimal integer
  // (none when it is not one).
  static std::optional<int> startMoneyOf(const std::string& text);
  static std::optional<int> finishMoneyOf(const std::string& text);
  static std::optional<int> gameTimeOf(const std::string& text);
  static Color getPlayerColor(const std::string& color);

  int RING_MONEY = 20000;
  int activePlayer = 0;
  std::vector<std::unique_ptr<Player>> players;
  Board* board = nullptr;
  // The answered trade offers of the game.
  std::vector<Swap> swaps;
  // Every payment of the game, by source and sink.
  Ledger ledger;
  // Colour groups a trade has split while they carried buildings (the trade rules let a built
  // estate change hands alone): their levels need no longer be even.
  std::set<std::string> splitGroups;

  // The stored pawn speed's position (0 normal, 1 fast, 2 instant); 0 when it names none.
  static int pawnSpeed(const Preferences& prefs);
};

}  // namespace zk
