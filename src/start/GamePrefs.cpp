/*
 * Keeps the stored preferences usable: fills in what is missing, replaces positions that point
 * outside their option list, and settles seats that share a colour. Two tables drive this, one
 * with the value each key starts with and one with the number of options behind each integer key.
 * Filling skips keys that exist and mending skips keys that do not, so neither does the other's
 * work. Names are cut when they are read, and the stored text stays as it is.
 */
#include "start/GamePrefs.h"

#include <limits>

#include "host/Localization.h"
#include "host/Log.h"
#include "host/Preferences.h"

namespace zk {

// The index of an entry is the stored position, so the order must stay 0 to 3; a language without
// the text shows the bare digit.
std::vector<std::string> GamePrefs::randomList(const Localization& localization) {
  return {"0", localization.textOr("estate1", "1"), localization.textOr("estate2", "2"),
          localization.textOr("estate3", "3")};
}

// Valid positions run from 0 to listSize - 1: with five options a stored 5 gives the fallback. The
// fallback itself is not checked against the list.
int GamePrefs::position(const Preferences& prefs, const char* key, int fallback, int listSize) {
  int stored = prefs.getInt(key, fallback);
  return stored >= 0 && stored < listSize ? stored : fallback;
}

// An entry has either a number or a text. Numbers are positions, not amounts: START_MONEY 2
// selects "200.000" and LANGUAGE 1 selects "en". An entry without a number must have a text,
// because SetDefaultPrefs then passes it on.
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
      {AUTO_SAVE, 1, nullptr},
  };
  return values;
}

void GamePrefs::SetDefaultPrefs(Preferences& prefs) {
  // One write for all of them, not one per key.
  const Preferences::HeldWrites held(prefs);
  for (const Default& value : firstStartValues()) {
    // A value the player has already chosen is kept, even one outside its list; that is left to
    // mendChoices.
    if (prefs.hasKey(value.key)) continue;
    if (value.number) {
      prefs.setInt(value.key, *value.number);
    } else {
      prefs.setText(value.key, value.text);
    }
  }
}

// Sizes taken from the option arrays follow them when an option is added; the plain numbers must
// be changed by hand. Each key here also needs a numeric first-start value, or mendChoices falls
// back to 0.
const std::vector<GamePrefs::Choice>& GamePrefs::choices() {
  static const std::vector<Choice> list = {
      {PLAYER_COLOR, 4},
      {FP_COLOR, 4},
      {SP_COLOR, 4},
      {TP_COLOR, 4},
      {FP_TYPE, static_cast<int>(playerTypeList.size())},
      {SP_TYPE, static_cast<int>(playerTypeList.size())},
      {TP_TYPE, static_cast<int>(playerTypeList.size())},
      {PLAYER_COUNT, 3},
      {START_MONEY, static_cast<int>(moneyList.size())},
      {PAWN_SPEED, static_cast<int>(pawnSpeedKeys.size())},
      {LANGUAGE, static_cast<int>(langs.size())},
      {RANDOM_MODE, randomCount},
      {HOME_TYPE, static_cast<int>(homeType.size())},
      {PAWN_TYPE, static_cast<int>(pawnType.size())},
      {PLAYER_TYPE, static_cast<int>(playerIconType.size())},
      {PAY_TYPE, 2},
      {BOARD_TYPE, static_cast<int>(boardType.size())},
      {START_WITH_PLAYER, 2},
      {DICE_ROLL_SOUND, 2},
      {PLAYER_CHANGE_SOUND, 2},
      {PAYMENT_SOUND, 2},
      {BUILD_SOUND, 2},
      {DESTROY_SOUND, 2},
      {AUTO_SAVE, 2},
  };
  return list;
}

int GamePrefs::mendChoices(Preferences& prefs, Log& log) {
  const Preferences::HeldWrites held(prefs);
  int mended = 0;
  for (const Choice& choice : choices()) {
    if (!prefs.hasKey(choice.key)) continue;
    // A value that is not a number reads as out of every list.
    constexpr int kText = std::numeric_limits<int>::min();
    const int stored = prefs.getInt(choice.key, kText);
    if (stored >= 0 && stored < choice.options) continue;
    const std::string shown =
        stored == kText ? "\"" + prefs.getText(choice.key, "") + "\"" : std::to_string(stored);
    int fallback = 0;
    for (const Default& value : firstStartValues()) {
      // The keys are C strings, so one side is made a string_view to compare the characters and
      // not the addresses.
      if (std::string_view(value.key) == choice.key && value.number) fallback = *value.number;
    }
    log.line(std::string("preference ") + choice.key + ": " + shown + " is not one of its " +
             std::to_string(choice.options) + " options; " + std::to_string(fallback) + " is used");
    prefs.setInt(choice.key, fallback);
    ++mended;
  }
  return mended;
}

// The earlier seat keeps its colour and the later one changes. With colours 0, 0, 1, 2 the second
// seat clashes, 3 is the first colour nobody holds, and the result is 0, 3, 1, 2.
int GamePrefs::mendColors(Preferences& prefs, Log& log) {
  const Preferences::HeldWrites held(prefs);
  std::array<int, 4> colors{};
  for (std::size_t seat = 0; seat < colors.size(); ++seat) {
    // An unusable position counts as the seat's own number here, so the comparison below works on
    // 0 to 3 even if mendChoices has not run.
    colors[seat] = position(prefs, colorKeys[seat], static_cast<int>(seat), 4);
  }
  int mended = 0;
  for (std::size_t seat = 1; seat < colors.size(); ++seat) {
    bool taken = false;
    for (std::size_t before = 0; before < seat; ++before) taken |= colors[before] == colors[seat];
    if (!taken) continue;
    for (int color = 0; color < 4; ++color) {
      bool used = false;
      // Later seats count as well, so the new colour cannot cause another clash. Two seats sharing
      // a colour leave at most three of the four in use, so a free one is always found.
      for (int held : colors) used |= held == color;
      if (used) continue;
      log.line(std::string("preference ") + colorKeys[seat] + ": colour " +
               std::to_string(colors[seat]) + " is held by another seat; " + std::to_string(color) +
               " is used");
      colors[seat] = color;
      prefs.setInt(colorKeys[seat], color);
      ++mended;
      break;
    }
  }
  return mended;
}

// Counts characters but cuts at a byte offset: 24 two-byte letters make 48 bytes and are kept
// whole. Each round moves at least one byte forward, so malformed text ends the loop too.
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
  // fitName only ever drops bytes from the end, so a shorter result means that the name was cut.
  if (name.size() < stored.size()) {
    log.line(std::string("preference ") + key + ": name of " + std::to_string(stored.size()) +
             " bytes cut to " + std::to_string(kNameLength) + " characters");
  }
  return name;
}

}  // namespace zk
