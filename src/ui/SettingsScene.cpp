/*
 * Moves the settings between the preference store and the controls, in both directions. Tables
 * pair each control's name with its preference key, and filling and saving walk the same tables,
 * so one entry makes a control both shown and stored. Starting the scene mends the seat colours,
 * writes texts, options and values, and binds the handlers last. A dropdown is stored as the
 * position of its option, so the order of the options is part of the saved data. A colour change
 * is written at once, a language change goes through GameUIManager, and SavePrefs writes every
 * control before asking for the menu.
 */
#include "ui/SettingsScene.h"

#include <string_view>
#include <vector>

#include "host/Host.h"
#include "start/GamePrefs.h"
#include "ui/GameUIManager.h"
#include "ui/SettingsViews.h"

namespace zk {

namespace {

using Texts = std::vector<std::string>;

// Each key is also passed as its own fallback text. The result keeps the order of the keys, which
// the stored positions depend on.
Texts keysIn(const Localization& texts, std::initializer_list<const char*> keys) {
  Texts out;
  for (const char* key : keys) out.push_back(texts.textOr(key, key));
  return out;
}

// 200000 as the player's culture writes it: groups of three, set apart by the mark that is
// not the decimal one.
std::string amount(std::string_view digits, char decimalMark) {
  std::string out;
  for (char c : digits) {
    // Dots already in the digits are dropped, so that the groups are counted over digits alone.
    if (c != '.') out += c;
  }
  const char group = decimalMark == ',' ? '.' : ',';
  // Works from the right, so an insertion never shifts a place still to be visited: "1500000" gets
  // a mark at 4, then at 1, and becomes 1.500.000 or 1,500,000. With three digits or fewer the
  // loop does not run.
  for (int at = static_cast<int>(out.size()) - 3; at > 0; at -= 3) {
    out.insert(static_cast<std::size_t>(at), 1, group);
  }
  return out;
}

// What a dropdown offers, in the order of its stored positions.
struct Dropdown {
  const char* control;
  const char* key;
  // A function rather than a ready list, because the texts depend on the language and culture in
  // use and are asked for again after a language change.
  Texts (*options)(const Host&);
};

Texts colorOptions(const Host& host) {
  return keysIn(host.localization, {"blue", "red", "green", "yellow"});
}
Texts typeOptions(const Host& host) {
  return keysIn(host.localization, {"human", "android"});
}

// Holds the seats' dropdowns as well as those of the grid, unlike the table of the same name in
// SettingsViews. The control names must match the ones built there; the first seat has no kind and
// so no entry for one.
const Dropdown kDropdowns[] = {
    {"dropColor", GamePrefs::PLAYER_COLOR, colorOptions},
    {"dropFPColor", GamePrefs::FP_COLOR, colorOptions},
    {"dropSPColor", GamePrefs::SP_COLOR, colorOptions},
    {"dropTPColor", GamePrefs::TP_COLOR, colorOptions},
    {"dropFPType", GamePrefs::FP_TYPE, typeOptions},
    {"dropSPType", GamePrefs::SP_TYPE, typeOptions},
    {"dropTPType", GamePrefs::TP_TYPE, typeOptions},
    {"dropPlayerCount", GamePrefs::PLAYER_COUNT,
     [](const Host&) {
       // The position is stored, not the number: 0 stands for two players and 2 for four.
       return Texts{"2", "3", "4"};
     }},
    {"dropStartMoney", GamePrefs::START_MONEY,
     [](const Host& host) {
       Texts out;
       for (std::string_view money : GamePrefs::moneyList) {
         out.push_back(amount(money, host.culture.decimalMark()));
       }
       return out;
     }},
    {"dropPawnSpeed", GamePrefs::PAWN_SPEED,
     [](const Host& host) {
       Texts out;
       for (const char* key : GamePrefs::pawnSpeedKeys)
         out.push_back(host.localization.textOr(key, key));
       return out;
     }},
    {"dropLanguage", GamePrefs::LANGUAGE,
     [](const Host& host) {
       // Must keep the order of GamePrefs::langs, since fillValues selects the language in use by
       // its index in that list.
       return keysIn(host.localization,
                     {"turkish", "english", "french", "german", "indonesian", "italian",
                      "portuguese", "russian", "spanish", "polish", "hindi"});
     }},
    {"dropRandomMode", GamePrefs::RANDOM_MODE,
     [](const Host& host) { return GamePrefs::randomList(host.localization); }},
    {"dropHomeType", GamePrefs::HOME_TYPE,
     [](const Host& host) {
       return keysIn(host.localization, {"classic", "new", "vasteria"});
     }},
    {"dropPawnType", GamePrefs::PAWN_TYPE,
     [](const Host& host) {
       return keysIn(host.localization, {"classic", "indicator", "vasteria"});
     }},
    {"dropPlayerType", GamePrefs::PLAYER_TYPE,
     [](const Host& host) {
       return keysIn(host.localization, {"home", "person"});
     }},
    {"dropPayType", GamePrefs::PAY_TYPE,
     [](const Host& host) {
       return keysIn(host.localization, {"money", "gold"});
     }},
    {"dropBoard", GamePrefs::BOARD_TYPE,
     [](const Host& host) {
       Texts out;
       for (std::string_view board : GamePrefs::boardType) {
         out.push_back(host.localization.textOr(std::string(board), std::string(board)));
       }
       return out;
     }},
};

struct Toggle {
  const char* control;
  const char* key;
};
// Stored as 1 for on and 0 for off; fillValues treats any other position as off too.
const Toggle kToggles[] = {{"tStartWithPlayer", GamePrefs::START_WITH_PLAYER},
                           {"tAutoSave", GamePrefs::AUTO_SAVE},
                           {"tDiceSound", GamePrefs::DICE_ROLL_SOUND},
                           {"tPlayerChangeSound", GamePrefs::PLAYER_CHANGE_SOUND},
                           {"tPaymentSound", GamePrefs::PAYMENT_SOUND},
                           {"tBuildSound", GamePrefs::BUILD_SOUND},
                           {"tDestroySound", GamePrefs::DESTROY_SOUND}};

// In the order of SettingsViews::kSeats, because names are read and written by seat index.
const char* const kNameKeys[] = {GamePrefs::PLAYER_NAME, GamePrefs::FP_NAME, GamePrefs::SP_NAME,
                                 GamePrefs::TP_NAME};

// Gives 0, the first option, for a key that has no default or whose default carries no number.
int firstStartValue(const char* key) {
  for (const GamePrefs::Default& value : GamePrefs::firstStartValues()) {
    if (std::string_view(value.key) == key && value.number) return *value.number;
  }
  return 0;
}

// Gives 0 for a key that is not among the choices, so a new dropdown or toggle needs its entry in
// GamePrefs::choices() too.
int optionCount(const char* key) {
  for (const GamePrefs::Choice& choice : GamePrefs::choices()) {
    if (std::string_view(choice.key) == key) return choice.options;
  }
  return 0;
}

// The stored position, or the key's first-start value when it is missing or names no
// option, so that a control never shows an empty choice.
int storedChoice(const Preferences& prefs, const char* key) {
  return GamePrefs::position(prefs, key, firstStartValue(key), optionCount(key));
}

}  // namespace

SettingsScene::SettingsScene(Host& host, GameUIManager& ui, View& root)
    : host_(host), ui_(ui), root_(root) {}

void SettingsScene::buildViews(View& root) {
  SettingsViews::build(root);
}

void SettingsScene::layout(View& root, float aspect) {
  SettingsViews::layout(root, aspect);
}

// Falls back to the root for an unknown name, so callers can use the reference without a check.
// The names here and in SettingsViews have to agree, or a call meant for a control lands on the
// root.
View& SettingsScene::view(const char* name) const {
  View* found = root_.child(name);
  return found ? *found : root_;
}

std::string SettingsScene::mendName(const std::string& typed) {
  std::string kept;
  for (char c : typed) {
    // Where char is signed, the bytes of accented and other non-ASCII letters are negative and
    // would pass for control characters; as unsigned they are 0x80 or more and are kept.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    kept += c;
  }
  // The length is cut after the control characters are gone, so they do not use up room: "Al", a
  // tab and "ex" count as "Alex".
  return GamePrefs::fitName(kept);
}

void SettingsScene::startScene() {
  // Two seats holding one colour would make every swap ambiguous.
  GamePrefs::mendColors(host_.prefs, host_.log);
  SetUITextAndValues();
  // Comes after the values are filled, because onChangeColor relies on firstColor_ holding what
  // the dropdowns show.
  bindHandlers();
}

void SettingsScene::SetUITextAndValues() {
  setTexts();
  fillOptions();
  fillValues();
}

// Sets texts only and leaves the chosen values alone, so it can run again after a language switch.
void SettingsScene::setTexts() {
  const Localization& texts = host_.localization;
  view("SettingsTitle").setText(texts.textOr("main_settings", "main_settings"));
  view("lblGameSounds").setText(texts.textOr("settings_sound", "settings_sound"));
  for (const auto& cell : SettingsViews::kSeatColumns) {
    view(cell.label).setText(texts.textOr(cell.labelKey, cell.labelKey));
  }
  for (const auto& seat : SettingsViews::kSeats) {
    view(seat.heading).setText(texts.textOr(seat.headingKey, seat.headingKey));
  }
  for (const auto& cell : SettingsViews::kDropdowns) {
    view(cell.label).setText(texts.textOr(cell.labelKey, cell.labelKey));
  }
  for (const auto& cell : SettingsViews::kToggles) {
    view(cell.label).setText(texts.textOr(cell.labelKey, cell.labelKey));
  }
  // The button's text sits in a label that is its first child, not in the button itself.
  if (View* label = view("BtnSettingsSave").child(0)) {
    label->setText(texts.textOr("settings_save", "settings_save"));
  }
}

void SettingsScene::fillOptions() {
  for (const Dropdown& dropdown : kDropdowns) {
    std::vector<DropdownOption> options;
    for (std::string& text : dropdown.options(host_)) options.push_back({std::move(text), ""});
    View& control = view(dropdown.control);
    // Read before the options are replaced and set again afterwards, so the choice survives a
    // change of language. At the start of the scene fillValues then overrides it with the stored
    // one.
    const int selected = control.selected();
    control.setOptions(std::move(options));
    control.setSelected(selected);
  }
}

void SettingsScene::fillValues() {
  for (std::size_t seat = 0; seat < SettingsViews::kSeats.size(); ++seat) {
    // A stored name goes through the same mending as a typed one, so the input never starts with
    // text it would refuse.
    view(SettingsViews::kSeats[seat].name)
        .setInput(mendName(host_.prefs.getText(kNameKeys[seat], "")));
  }
  for (const Dropdown& dropdown : kDropdowns) {
    view(dropdown.control).setSelected(storedChoice(host_.prefs, dropdown.key));
  }
  // The language in use, when a start option chose another than the stored one.
  for (std::size_t index = 0; index < GamePrefs::langs.size(); ++index) {
    if (GamePrefs::langs[index] == host_.localization.language()) {
      // Only the control changes here, but SavePrefs stores what it shows, so leaving the scene
      // makes this language the stored one.
      view("dropLanguage").setSelected(static_cast<int>(index));
    }
  }
  for (std::size_t seat = 0; seat < firstColor_.size(); ++seat) {
    // Taken from the controls rather than the store, so it matches what the player sees, defaults
    // included.
    firstColor_[seat] = view(SettingsViews::kSeats[seat].color).selected();
  }
  for (const Toggle& toggle : kToggles) {
    view(toggle.control).setOn(storedChoice(host_.prefs, toggle.key) == 1);
  }
}

void SettingsScene::bindHandlers() {
  for (std::size_t seat = 0; seat < SettingsViews::kSeats.size(); ++seat) {
    View& input = view(SettingsViews::kSeats[seat].name);
    input.setOnChange([&input] {
      const std::string kept = mendName(input.text());
      // The input is written back only when mending changed something, which leaves ordinary
      // typing undisturbed.
      if (kept != input.text()) input.setInput(kept);
    });
    view(SettingsViews::kSeats[seat].color).setOnChange([this, seat] { onChangeColor(seat); });
  }
  view("dropLanguage").setOnChange([this] { onChangeLanguage(); });
  view("BtnSettingsSave").setOnClick([this] { SavePrefs(); });
}

void SettingsScene::onChangeColor(std::size_t seat) {
  const int chosen = view(SettingsViews::kSeats[seat].color).selected();
  // The dropdown already shows the new colour when this runs, so the one given up is known only
  // from firstColor_.
  const int previous = firstColor_[seat];
  // Lasts to the end of the method, so both halves of a swap are written together.
  const Preferences::HeldWrites held(host_.prefs);
  host_.prefs.setInt(GamePrefs::colorKeys[seat], chosen);
  firstColor_[seat] = chosen;
  // The seat that held the colour takes the one given up: a swap, so no two seats ever
  // share a colour, and no handler runs again.
  for (std::size_t other = 0; other < firstColor_.size(); ++other) {
    // With colours 0, 1, 2, 3, when the first seat picks 2 the third seat takes 0, giving 2, 1, 0,
    // 3. Since the colours were distinct before, at most one other seat can match and the loop may
    // stop there. Picking the same colour again matches no other seat.
    if (other == seat || firstColor_[other] != chosen) continue;
    view(SettingsViews::kSeats[other].color).setSelected(previous);
    firstColor_[other] = previous;
    host_.prefs.setInt(GamePrefs::colorKeys[other], previous);
    break;
  }
}

void SettingsScene::onChangeLanguage() {
  View& dropdown = view("dropLanguage");
  const int chosen = dropdown.selected();
  if (!ui_.switchLanguage(chosen)) {
    host_.log.line("language " + std::to_string(chosen) + " cannot be loaded; it stays as it was");
    dropdown.setSelected(storedChoice(host_.prefs, GamePrefs::LANGUAGE));
    return;
  }
  // Every label and option in the new language; what is chosen stays chosen.
  setTexts();
  // The option texts are rebuilt as well, since they were copied into the controls in the former
  // language.
  fillOptions();
}

// Also reached through Escape. Colours and language are written again here with whatever their
// controls show.
void SettingsScene::SavePrefs() {
  {
    // One write for all of them.
    const Preferences::HeldWrites held(host_.prefs);
    for (std::size_t seat = 0; seat < SettingsViews::kSeats.size(); ++seat) {
      const std::string name = mendName(view(SettingsViews::kSeats[seat].name).text());
      // An emptied name keeps the one stored before: a seat is never nameless.
      if (name.find_first_not_of(' ') != std::string::npos) {
        host_.prefs.setText(kNameKeys[seat], name);
      }
    }
    for (const Dropdown& dropdown : kDropdowns) {
      host_.prefs.setInt(dropdown.key, view(dropdown.control).selected());
    }
    for (const Toggle& toggle : kToggles) {
      host_.prefs.setInt(toggle.key, view(toggle.control).isOn() ? 1 : 0);
    }
  }
  // Comes after the block above has closed, so the held writes are released before the menu is
  // asked for.
  host_.scenes.requestLoad(0);
}

}  // namespace zk
