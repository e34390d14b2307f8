#pragma once
#include <array>

#include "host/View.h"

namespace zk {

// The controls of the settings scene, their labels and where they sit. It only builds and
// places views; what they hold is the scene's business.
struct SettingsViews {
  // One seat's row: its heading, its name input, its colour and (except the first seat,
  // always a person) its kind.
  struct Seat {
    const char* heading;
    const char* headingKey;
    const char* name;
    const char* color;
    const char* type;
  };
  static constexpr std::array<Seat, 4> kSeats = {{
      {"lblYour", "settings_your_name", "playerName", "dropColor", nullptr},
      {"lblFirstPlayer", "settings_first_player_name", "fpName", "dropFPColor", "dropFPType"},
      {"lblSecondPlayer", "settings_second_player_name", "spName", "dropSPColor", "dropSPType"},
      {"lblThirdPlayer", "settings_third_player_name", "tpName", "dropTPColor", "dropTPType"},
  }};
  // A labelled control of the grid: a dropdown, or a toggle with its label beside it.
  struct Cell {
    const char* label;
    const char* labelKey;
    const char* control;
  };
  // The language first: its eleven options open downwards and must stay on the screen.
  static constexpr std::array<Cell, 10> kDropdowns = {{
      {"lblChooseLanguage", "choose_language", "dropLanguage"},
      {"lblPlayerCount", "settings_player_count", "dropPlayerCount"},
      {"lblStartMoney", "settings_finish_money", "dropStartMoney"},
      {"lblRandomMode", "settings_random_mode", "dropRandomMode"},
      {"lblBoardName", "game_board", "dropBoard"},
      {"lblPawnSpeed", "settings_pawn_speed", "dropPawnSpeed"},
      {"lblHomeType", "home_type", "dropHomeType"},
      {"lblPawnType", "pawn_type", "dropPawnType"},
      {"lblPlayerType", "player_type", "dropPlayerType"},
      {"lblPayType", "pay_type", "dropPayType"},
  }};
  // The first two stand above the sounds' heading, the rest below it.
  static constexpr std::array<Cell, 7> kToggles = {{
      {"lblStartWithFP", "settings_start_with_first_player", "tStartWithPlayer"},
      {"lblAutoSave", "settings_autosave", "tAutoSave"},
      {"lblRollDice", "settings_dice_roll", "tDiceSound"},
      {"lblPlayerChange", "settings_player_change", "tPlayerChangeSound"},
      {"lblPayment", "settings_pay_money", "tPaymentSound"},
      {"lblBuildHouse", "settings_build_house", "tBuildSound"},
      {"lblSellHouse", "settings_destroy_house", "tDestroySound"},
  }};
  static constexpr int kTogglesAboveSounds = 2;
  // The column headings over the seats' rows.
  static constexpr std::array<Cell, 3> kSeatColumns = {{
      {"lblName", "settings_name", nullptr},
      {"lblColor", "settings_your_color", nullptr},
      {"lblType", "settings_player_type", nullptr},
  }};

  static void build(View& root);
  static void layout(View& root, float aspect);
};

}  // namespace zk
