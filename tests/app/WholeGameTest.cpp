#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/InputRouter.h"
#include "app/ViewRenderer.h"
#include "dealing/GameRules.h"
#include "start/GamePrefs.h"
#include "turn/Invariants.h"
#include "ui/PersonDriver.h"

namespace zk {

namespace {

constexpr std::uint64_t kSeed = 3;
// A game of one person against three computer players.
constexpr std::uint64_t kComputerSeed = 3;
constexpr std::uint64_t kThrowCap = 1500;
constexpr std::uint64_t kStepCap = 500000;

std::string describe(const View* view) {
  if (!view) return "nothing";
  std::string name = view->name().empty() ? "an unnamed view" : view->name();
  if (view->parent() && !view->parent()->name().empty()) name += " in " + view->parent()->name();
  return name;
}

std::string amount(float value) {
  return std::to_string(std::lround(value));
}

// How a game ended: its throws, the winner, and each seat's money and square.
struct Outcome {
  std::uint64_t throws = 0;
  int winner = -1;
  std::vector<int> money, squares;
  bool operator==(const Outcome&) const = default;
};

std::string describe(const Outcome& outcome) {
  std::string text = std::to_string(outcome.throws) + " throws, seat " +
                     std::to_string(outcome.winner) + " won, money";
  for (int money : outcome.money) text += " " + std::to_string(money);
  text += ", squares";
  for (int square : outcome.squares) text += " " + std::to_string(square);
  return text;
}

// Plays a whole two-person game in the window, the person driver deciding what to press and
// each press reaching the game only as the window's input events: the mouse alone or the
// keyboard alone. The game must end as the same game with direct clicks ends: a press lost,
// doubled or misplaced on the way shows there too.
class WholeGameTest : public AppFixture {
 protected:
  // Plays to the end of the game, checking the rules after every step.
  void playToEnd(PersonDriver& driver, Outcome& outcome) {
    GameBoardCreator& creator = scene()->creator();
    const Invariants invariants(*creator.myGame, scene()->rules().state());
    for (std::uint64_t steps = 0; steps < kStepCap; ++steps) {
      const std::uint64_t thrown = driver.throws();
      const PersonDriver::Step step = driver.step();
      // Each throw is drawn once, so the game is drawn as it goes too.
      if (driver.throws() != thrown) app->frame(0);
      const std::string where =
          " (throw " + std::to_string(driver.throws()) + ", after \"" + driver.lastAction() + "\")";
      ASSERT_TRUE(fault_.empty()) << fault_ << where;
      const std::string broken = invariants.check(*creator.myGame, scene()->rules().state());
      ASSERT_TRUE(broken.empty()) << broken << where;
      ASSERT_NE(step, PersonDriver::Step::Stalled) << "stalled" << where;
      if (step == PersonDriver::Step::GameOver) {
        ASSERT_GE(scene()->rules().state().winner, 0);
        outcome.throws = driver.throws();
        outcome.winner = scene()->rules().state().winner;
        for (const auto& player : creator.myGame->players) {
          outcome.money.push_back(player->getBudget());
          outcome.squares.push_back(player->getBoardLocation());
        }
        return;
      }
      ASSERT_LT(driver.throws(), kThrowCap) << "no end within the throw cap";
    }
    FAIL() << "no end within " << kStepCap << " steps";
  }

  // The same game with every press a direct click, played once for both tests of a table.
  struct Table {
    std::uint64_t seed;
    int players;
    int bots;
  };
  static constexpr Table kPersons = {kSeed, 2, 0};
  static constexpr Table kComputers = {kComputerSeed, 4, 3};

  const Outcome& direct(const Table& table) {
    static std::optional<Outcome> outcomes[2];
    std::optional<Outcome>& outcome = outcomes[table.bots > 0];
    if (!outcome) {
      Outcome played;
      open(720, 1280, table.seed, table.players, 0, table.bots);
      if (!HasFatalFailure()) {
        PersonDriver driver(app->host(), *scene());
        playToEnd(driver, played);
      }
      app.reset();
      outcome = played;
    }
    return *outcome;
  }

  // Opens the window, lets the driver play through the hooks set by `hook`, and compares the
  // end with the direct game's.
  template <typename Hook>
  void playInWindow(int width, int height, Hook hook, const Table& table = kPersons) {
    const Outcome& expected = direct(table);
    ASSERT_GT(expected.throws, 0u) << "the game with direct clicks did not end";
    open(width, height, table.seed, table.players, 0, table.bots);
    PersonDriver driver(app->host(), *scene());
    hook(driver);
    Outcome outcome;
    playToEnd(driver, outcome);
    if (HasFatalFailure()) return;
    EXPECT_GT(presses_, 0);
    EXPECT_EQ(outcome, expected) << describe(outcome) << "\ninstead of\n" << describe(expected);
  }

  void fail(const std::string& why) {
    if (fault_.empty()) fault_ = why;
  }

  // The driver let time run without the window; the frame the window would have drawn since
  // lets the input router drop what no longer takes input.
  void catchUp() { app->input().refresh(root(), app->viewport()); }

  void send(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) != 1) fail(std::string("an event was not queued: ") + SDL_GetError());
  }
  // The window takes every event sent (drawing is left to one frame a throw).
  void deliver() { app->handleEvents(); }

  // A design point as a window point: the app's viewport gives drawable pixels, which are
  // window points times the HiDPI ratio.
  SDL_Point windowPoint(float x, float y) const {
    const Viewport& viewport = app->viewport();
    int width = 0, height = 0;
    SDL_GetWindowSize(app->window(), &width, &height);
    const float ratioX = viewport.pixelWidth() > 0 ? float(width) / viewport.pixelWidth() : 1.f;
    const float ratioY = viewport.pixelHeight() > 0 ? float(height) / viewport.pixelHeight() : 1.f;
    return {static_cast<int>(viewport.toPixelsX(x) * ratioX),
            static_cast<int>(viewport.toPixelsY(y) * ratioY)};
  }

  void button(Uint32 type, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(app->window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    send(event);
  }

  void motion(SDL_Point at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(app->window());
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = at.x;
    event.motion.y = at.y;
    send(event);
  }

  void key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(app->window());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    send(event);
  }

  // Presses the mouse at the view's middle, checks that the window's hit test gave the press
  // to that very view, and releases it there.
  void mousePress(View& view) {
    if (!fault_.empty()) return;
    catchUp();
    const Rect& r = view.rect();
    const SDL_Point at = windowPoint(r.x + r.w / 2, r.y + r.h / 2);
    button(SDL_MOUSEBUTTONDOWN, at);
    deliver();
    const View* got = app->input().pressed();
    button(SDL_MOUSEBUTTONUP, at);
    deliver();
    if (got != &view) fail("a press meant for " + describe(&view) + " went to " + describe(got));
    ++presses_;
  }

  // Grabs the slider's knob and drags it, watching the amount as a person would, until the
  // amount shown is the one wanted.
  void mouseSlide(View& slider, float value) {
    if (!fault_.empty()) return;
    catchUp();
    const Rect knob = ViewRenderer::sliderKnob(slider);
    const Rect& r = slider.rect();
    SDL_Point at = windowPoint(knob.x + knob.w / 2, knob.y + knob.h / 2);
    button(SDL_MOUSEBUTTONDOWN, at);
    deliver();
    const View* got = app->input().pressed();
    int left = windowPoint(r.x, r.y).x, right = windowPoint(r.x + r.w, r.y).x;
    while (slider.value() != value && left <= right) {
      at.x = (left + right) / 2;
      motion(at);
      deliver();
      if (slider.value() < value) left = at.x + 1;
      if (slider.value() > value) right = at.x - 1;
    }
    button(SDL_MOUSEBUTTONUP, at);
    deliver();
    if (got != &slider) fail("a drag meant for " + describe(&slider) + " went to " + describe(got));
    if (slider.value() != value) {
      fail("no drag moves the slider to " + amount(value) + " (it shows " + amount(slider.value()) +
           ")");
    }
    ++presses_;
  }

  // Walks the focus ring the shorter way round to the view: false when it is not on it.
  bool focusOn(View& view) {
    const std::vector<View*> ring = InputRouter::targets(root());
    const auto to = std::find(ring.begin(), ring.end(), &view);
    if (to == ring.end()) return false;
    const auto from = std::find(ring.begin(), ring.end(), app->input().focus());
    const long count = static_cast<long>(ring.size());
    const long target = to - ring.begin();
    const long forward =
        from == ring.end() ? target + 1 : (target - (from - ring.begin()) + count) % count;
    const long backward = from == ring.end() ? count - target : (count - forward) % count;
    for (long i = 0; i < std::min(forward, backward); ++i) {
      key(SDLK_TAB, forward <= backward ? KMOD_NONE : KMOD_LSHIFT);
    }
    deliver();
    return app->input().focus() == &view;
  }

  // The view's own shortcut when one stands for it, else the focus ring and Enter.
  void keyPress(View& view) {
    if (!fault_.empty()) return;
    catchUp();
    ++presses_;
    for (SDL_Keycode code : {SDLK_r, SDLK_b, SDLK_n, SDLK_y, SDLK_c}) {
      if (InputRouter::shortcut(root(), code) == &view) {
        key(code);
        deliver();
        ++shortcuts_;
        return;
      }
    }
    if (!focusOn(view)) {
      fail("the focus ring does not reach " + describe(&view) + " (it stops at " +
           describe(app->input().focus()) + ")");
      return;
    }
    key(SDLK_RETURN);
    deliver();
  }

  // Focuses the slider and steps it with the arrow keys to the amount.
  void keySlide(View& slider, float value) {
    if (!fault_.empty()) return;
    catchUp();
    if (!focusOn(slider)) {
      fail("the focus ring does not reach " + describe(&slider));
      return;
    }
    for (int round = 0; round < 3 && slider.value() != value; ++round) {
      const long steps =
          std::max(1L, std::lround(std::fabs(value - slider.value()) / InputRouter::kSliderStep));
      const SDL_Keycode code = value > slider.value() ? SDLK_RIGHT : SDLK_LEFT;
      for (long i = 0; i < steps; ++i) key(code);
      deliver();
    }
    if (slider.value() != value) {
      fail("the arrows moved the slider to " + amount(slider.value()) + ", not " + amount(value));
    }
    ++presses_;
  }

  // Opens the dropdown with a click and clicks the option in the list it shows.
  void mouseChoose(View& dropdown, int option) {
    mousePress(dropdown);
    if (app->input().openDropdown() != &dropdown) fail(describe(&dropdown) + " did not open");
    const Rect r = ViewRenderer::dropdownOption(dropdown, option);
    const SDL_Point at = windowPoint(r.x + r.w / 2, r.y + r.h / 2);
    button(SDL_MOUSEBUTTONDOWN, at);
    button(SDL_MOUSEBUTTONUP, at);
    deliver();
    if (dropdown.selected() != option) fail(describe(&dropdown) + " did not take the option");
  }

  // Focuses the dropdown, opens it with Enter, steps to the option and closes it.
  void keyChoose(View& dropdown, int option) {
    keyPress(dropdown);
    if (app->input().openDropdown() != &dropdown) fail(describe(&dropdown) + " did not open");
    const int steps = option - dropdown.selected();
    for (int i = 0; i < std::abs(steps); ++i) key(steps > 0 ? SDLK_DOWN : SDLK_UP);
    key(SDLK_RETURN);
    deliver();
    if (dropdown.selected() != option) fail(describe(&dropdown) + " did not take the option");
  }

  // Focuses the input, clears it with Backspace and types the text.
  void keyType(View& input, const std::string& text) {
    keyPress(input);
    for (std::size_t i = input.text().size(); i > 0; --i) key(SDLK_BACKSPACE);
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(app->window());
    text.copy(event.text.text, sizeof(event.text.text) - 1);
    send(event);
    deliver();
  }

  // The frame after a press that asks for another scene brings it.
  void nextFrame() { app->frame(0); }

  // Menu, settings (language, players, board), a new game played a little, Escape, save and
  // leave, Continue: the same game comes back. `press` and `choose` are the one way in.
  template <typename Press, typename Choose>
  void playFromTheMenu(int width, int height, Press press, Choose choose) {
    open(width, height, kSeed, 2);
    ASSERT_TRUE(app->loadScene(0));
    nextFrame();
    press(view("BtnSettings"));
    nextFrame();
    ASSERT_NE(root().child("dropLanguage"), nullptr) << fault_;
    choose(view("dropLanguage"), 3);
    EXPECT_EQ(app->host().localization.language(), "de");
    EXPECT_EQ(view("BtnSettingsSave").child(0)->text(),
              app->host().localization.textOr("settings_save"));
    choose(view("dropPlayerCount"), 1);
    choose(view("dropBoard"), 1);
    choose(view("dropFPColor"), 0);
    EXPECT_EQ(view("dropColor").selected(), 1);
    press(view("BtnSettingsSave"));
    nextFrame();
    ASSERT_TRUE(fault_.empty()) << fault_;
    const Preferences& prefs = app->host().prefs;
    EXPECT_EQ(prefs.getInt(GamePrefs::LANGUAGE, -1), 3);
    EXPECT_EQ(prefs.getInt(GamePrefs::PLAYER_COUNT, -1), 1);
    EXPECT_EQ(prefs.getInt(GamePrefs::BOARD_TYPE, -1), 1);

    press(view("BtnNewGame"));
    nextFrame();
    ASSERT_NE(scene(), nullptr) << fault_;
    ASSERT_TRUE(scene()->started()) << scene()->creator().startError();
    EXPECT_EQ(scene()->creator().myGame->PLAYER_COUNT, 3);
    EXPECT_EQ(scene()->creator().myGame->BOARD_TYPE, 1);
    {
      PersonDriver driver(app->host(), *scene());
      driver.setPress([&](View& view) { press(view); });
      driver.playUntil(8);
    }
    ASSERT_TRUE(fault_.empty()) << fault_;
    const TurnState saved = scene()->rules().state();
    EXPECT_GE(saved.throws, 8u);
    std::vector<int> budgets;
    for (const auto& player : scene()->creator().myGame->players) {
      budgets.push_back(player->getBudget());
    }
    // The game scene has no button for the exit dialog: Escape is the way, for both.
    key(SDLK_ESCAPE);
    deliver();
    ASSERT_TRUE(view("ExitView").isShown());
    press(view("BtnExitYes"));
    nextFrame();
    ASSERT_EQ(scene(), nullptr) << fault_;
    ASSERT_TRUE(view("BtnLoadGame").isEnabled());
    press(view("BtnLoadGame"));
    nextFrame();
    ASSERT_NE(scene(), nullptr) << fault_;
    ASSERT_TRUE(scene()->started()) << scene()->creator().startError();
    EXPECT_EQ(scene()->rules().state(), saved);
    std::vector<int> resumed;
    for (const auto& player : scene()->creator().myGame->players) {
      resumed.push_back(player->getBudget());
    }
    EXPECT_EQ(resumed, budgets);
    EXPECT_TRUE(fault_.empty()) << fault_;
  }

  // One person against three computer players, whose summaries the person closes.
  void againstComputers(int width, int height, PersonDriver::Press press,
                        PersonDriver::Slide slide) {
    int summaries = 0;
    playInWindow(
        width, height,
        [&](PersonDriver& driver) {
          driver.setPress([&](View& view) {
            if (view.name() == "BotBuildClose") ++summaries;
            press(view);
          });
          driver.setSlide(slide);
        },
        kComputers);
    EXPECT_GT(summaries, 0);
  }

  std::string fault_;
  int presses_ = 0;
  int shortcuts_ = 0;
};

TEST_F(WholeGameTest, AWholeGamePlaysWithTheMouseAlone) {
  playInWindow(720, 1280, [this](PersonDriver& driver) {
    driver.setPress([this](View& view) { mousePress(view); });
    driver.setSlide([this](View& slider, float value) { mouseSlide(slider, value); });
  });
}

TEST_F(WholeGameTest, AWholeGamePlaysWithTheKeyboardAlone) {
  playInWindow(1280, 720, [this](PersonDriver& driver) {
    driver.setPress([this](View& view) { keyPress(view); });
    driver.setSlide([this](View& slider, float value) { keySlide(slider, value); });
  });
  // Both ways in were used: the shortcut keys and the focus ring with Enter.
  EXPECT_GT(shortcuts_, 0);
  EXPECT_LT(shortcuts_, presses_);
}

// The person closes the computer players' summaries and answers as the game asks.
TEST_F(WholeGameTest, AWholeGameAgainstThreeComputersPlaysWithTheMouseAlone) {
  againstComputers(
      720, 1280, [this](View& view) { mousePress(view); },
      [this](View& slider, float value) { mouseSlide(slider, value); });
}

TEST_F(WholeGameTest, AWholeGameAgainstThreeComputersPlaysWithTheKeyboardAlone) {
  againstComputers(
      1280, 720, [this](View& view) { keyPress(view); },
      [this](View& slider, float value) { keySlide(slider, value); });
}

TEST_F(WholeGameTest, FromTheMenuThroughTheSettingsToAGameAndBackWithTheMouseAlone) {
  playFromTheMenu(
      720, 1280, [this](View& view) { mousePress(view); },
      [this](View& dropdown, int option) { mouseChoose(dropdown, option); });
}

TEST_F(WholeGameTest, FromTheMenuThroughTheSettingsToAGameAndBackWithTheKeyboardAlone) {
  playFromTheMenu(
      1280, 720,
      [this](View& view) {
        // A name typed on the way, in the settings.
        if (view.name() == "BtnSettingsSave") {
          keyType(*root().child("fpName"), "Ece");
          if (root().child("fpName")->text() != "Ece") fail("the name typed is not shown");
        }
        keyPress(view);
      },
      [this](View& dropdown, int option) { keyChoose(dropdown, option); });
  EXPECT_EQ(app->host().prefs.getText(GamePrefs::FP_NAME, ""), "Ece");
}

}  // namespace

}  // namespace zk
