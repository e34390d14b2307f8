#pragma once
#include "host/Preferences.h"
#include "start/GamePrefs.h"

namespace zk::test {

// The stored defaults for a new game of `players`, every seat after the first of `seatType`
// (0 a person, 1 a computer). With `fixedStart`, the first seat begins and nothing is drawn
// to choose who does.
inline void newGamePrefs(Preferences& prefs, int players, int seatType, bool fixedStart) {
  GamePrefs::SetDefaultPrefs(prefs);
  prefs.setInt(GamePrefs::PLAYER_COUNT, players - 2);
  for (const char* type : {GamePrefs::FP_TYPE, GamePrefs::SP_TYPE, GamePrefs::TP_TYPE}) {
    prefs.setInt(type, seatType);
  }
  if (fixedStart) {
    prefs.setInt(GamePrefs::START_WITH_PLAYER, 1);
    prefs.setInt(GamePrefs::RANDOM_MODE, 0);
  }
}

}  // namespace zk::test
