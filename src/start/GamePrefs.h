#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class Localization;
class Log;
class Preferences;

// Preference key names and the option lists that turn stored positions into values.
struct GamePrefs {
  static constexpr const char* PLAYER_NAME = "PlayerName";
  static constexpr const char* FP_NAME = "FPName";
  static constexpr const char* SP_NAME = "SPName";
  static constexpr const char* TP_NAME = "TPName";
  static constexpr const char* PLAYER_COLOR = "PlayerColor";
  static constexpr const char* FP_COLOR = "FPColor";
  static constexpr const char* SP_COLOR = "SPColor";
  static constexpr const char* TP_COLOR = "TPColor";
  static constexpr const char* FP_TYPE = "FPType";
  static constexpr const char* SP_TYPE = "SPType";
  static constexpr const char* TP_TYPE = "TPType";
  static constexpr const char* PLAYER_COUNT = "PlayerCount";
  static constexpr const char* START_MONEY = "StartMoney";
  static constexpr const char* PAWN_SPEED = "PawnSpeed";
  static constexpr const char* LANGUAGE = "Language";
  static constexpr const char* RANDOM_MODE = "RandomMode";
  static constexpr const char* HOME_TYPE = "HomeType";
  static constexpr const char* PAWN_TYPE = "PawnType";
  static constexpr const char* PLAYER_TYPE = "PlayerType";
  static constexpr const char* PAY_TYPE = "PayType";
  static constexpr const char* BOARD_TYPE = "BoardType";
  static constexpr const char* START_WITH_PLAYER = "StartWithPlayer";
  static constexpr const char* DICE_ROLL_SOUND = "DiceRollSound";
  static constexpr const char* PLAYER_CHANGE_SOUND = "PlayerChangeSound";
  static constexpr const char* PAYMENT_SOUND = "PaymentSound";
  static constexpr const char* BUILD_SOUND = "BuildSound";
  static constexpr const char* DESTROY_SOUND = "DestroySound";
  static constexpr const char* GAME_TYPE = "GameType";
  static constexpr const char* FINISH_MONEY = "gameFinishMoney";
  static constexpr const char* GAME_TIME = "gameTime";
  // Saves the game at the start of every person's turn (1 on, 0 off).
  static constexpr const char* AUTO_SAVE = "AutoSave";

  static constexpr std::array<std::string_view, 4> colorList = {"Mavi", "Kırmızı", "Yeşil", "Sarı"};
  static constexpr std::array<std::string_view, 2> playerTypeList = {"HUMAN", "ANDROID"};
  static constexpr std::array<std::string_view, 5> moneyList = {"100.000", "150.000", "200.000",
                                                                "250.000", "300.000"};
  static constexpr std::array<std::string_view, 3> pawnType = {"CLASSIC", "INDICATOR", "VASTERIA"};
  static constexpr std::array<std::string_view, 2> playerIconType = {"CLASSIC", "NEW"};
  static constexpr std::array<std::string_view, 3> homeType = {"CLASSIC", "NEW", "VASTERIA"};
  static constexpr std::array<std::string_view, 11> langs = {"tr", "en", "fr", "de", "id", "it",
                                                             "pt", "ru", "es", "pl", "hi"};
  static constexpr std::array<std::string_view, 2> boardType = {"world", "vasteria"};
  // The pawn speed's positions, as text keys: normal, fast, and instant (the dice, the walk and
  // the money are not animated).
  static constexpr std::array<const char*, 3> pawnSpeedKeys = {"normal", "fast", "instant"};
  // Random estates per player: positions 0 … 3 mean 0 … 3 estates.
  static constexpr int randomCount = 4;

  // "0" and the texts of "estate1" … "estate3" in the current language (for display only:
  // the game itself reads the stored position).
  static std::vector<std::string> randomList(const Localization& localization);

  // The stored position of a list option, or the fallback when the key is absent or the
  // stored position lies outside the list.
  static int position(const Preferences& prefs, const char* key, int fallback, int listSize);

  // The first-start value of every key that the main menu writes when it is missing.
  struct Default {
    const char* key;
    std::optional<int> number;
    const char* text;
  };
  static const std::vector<Default>& firstStartValues();
  static void SetDefaultPrefs(Preferences& prefs);

  // A stored position and the size of the list it selects from.
  struct Choice {
    const char* key;
    int options;
  };
  // Every integer key with its option list (the switches have two options, off and on).
  static const std::vector<Choice>& choices();
  // Sets every stored position outside its list back to its first-start value, with a log
  // line each; returns how many were mended.
  static int mendChoices(Preferences& prefs, Log& log);
  static constexpr std::array<const char*, 4> colorKeys = {PLAYER_COLOR, FP_COLOR, SP_COLOR,
                                                           TP_COLOR};
  // Gives every seat whose colour another seat before it already holds the first colour no
  // seat holds, with a log line; returns how many seats changed.
  static int mendColors(Preferences& prefs, Log& log);

  // Longest player name, in characters; the settings input keeps to it too.
  static constexpr std::size_t kNameLength = 24;
  // The first kNameLength characters of a name (a UTF-8 character is never split).
  static std::string fitName(const std::string& name);
  // The stored name of a seat, cut to kNameLength with a log line when longer.
  static std::string playerName(const Preferences& prefs, const char* key, const char* fallback,
                                Log& log);
};

}  // namespace zk
