#include "start/GamePrefs.h"

#include "host/Localization.h"
#include "host/Log.h"
#include "host/Preferences.h"

namespace zk {

std::vector<std::string> GamePrefs::randomList(const Localization& localization) {
  return {"0", localization.textOr("estate1", "1"), localization.textOr("estate2", "2"),
          localization.textOr("estate3", "3")};
}

int GamePrefs::position(const Preferences& prefs, const char* key, int fallback, int listSize) {
  int stored = prefs.getInt(key, fallback);
  return stored >= 0 && stored < listSize ? stored : fallback;
}

const std::vector<GamePrefs::Default>& GamePrefs::firstStartValues() {
  static const std::vector<Default> values = {
      {PLAYER_NAME, std::nullopt, "PlayerO"},
      {FP_NAME, std::nullopt, "PlayerT"},
      {SP_NAME, std::nullopt, "PlayerF"},
      {TP_NAME, std::nullopt, "PlayerX"},
      {PLAYER_COLOR, 0, nullptr},
      {FP_COLOR, 1, nullptr},
      {SP_COLOR, 2, nullptr},
      {TP_COLOR, 3, nullptr},
      {FP_TYPE, 1, nullptr},
      {SP_TYPE, 1, nullptr},
      {TP_TYPE, 1, nullptr},
      {PLAYER_COUNT, 2, nullptr},
      {START_MONEY, 2, nullptr},
      {PAWN_SPEED, 0, nullptr},
      {LANGUAGE, 1, nullptr},
      {RANDOM_MODE, 0, nullptr},
      {HOME_TYPE, 0, nullptr},
      {PAWN_TYPE, 0, nullptr},
      {PLAYER_TYPE, 0, nullptr},
      {PAY_TYPE, 0, nullptr},
      {BOARD_TYPE, 0, nullptr},
      {START_WITH_PLAYER, 1, nullptr},
      {DICE_ROLL_SOUND, 1, nullptr},
      {PLAYER_CHANGE_SOUND, 1, nullptr},
      {PAYMENT_SOUND, 1, nullptr},
      {BUILD_SOUND, 1, nullptr},
      {DESTROY_SOUND, 1, nullptr},
      {GAME_TYPE, std::nullopt, "newGame"},
  };
  return values;
}

void GamePrefs::SetDefaultPrefs(Preferences& prefs) {
  // One write for all of them, not one per key.
  const Preferences::HeldWrites held(prefs);
  for (const Default& value : firstStartValues()) {
    if (prefs.hasKey(value.key)) continue;
    if (value.number) {
      prefs.setInt(value.key, *value.number);
    } else {
      prefs.setText(value.key, value.text);
    }
  }
}

std::string GamePrefs::fitName(const std::string& name) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < name.size() && characters < kNameLength; ++characters) {
    ++end;
    // Continuation bytes belong to the character before them.
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  }
  return name.substr(0, end);
}

std::string GamePrefs::playerName(const Preferences& prefs, const char* key, const char* fallback,
                                  Log& log) {
  const std::string stored = prefs.getText(key, fallback);
  std::string name = fitName(stored);
  if (name.size() < stored.size()) {
    log.line(std::string("preference ") + key + ": name of " + std::to_string(stored.size()) +
             " bytes cut to " + std::to_string(kNameLength) + " characters");
  }
  return name;
}

}  // namespace zk
