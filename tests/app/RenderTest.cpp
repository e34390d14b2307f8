#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "AppFixture.h"
#include "app/ViewRenderer.h"
#include "dealing/GameRules.h"
#include "host/Localization.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GamePrefs.h"
#include "start/SquareName.h"
#include "turn/GameEvent.h"
#include "ui/AuctionPresenter.h"
#include "ui/FramedGameScene.h"
#include "ui/GamePresenter.h"
#include "ui/GameSpeed.h"
#include "ui/HandOverViews.h"
#include "ui/MessageViews.h"
#include "ui/TextKeys.h"

namespace zk {

namespace {

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{720, 1280}, {1080, 1920}, {1280, 720}, {1920, 1080}};

// Texts the information box shows; the longest of them must fit as well as the shortest.
const char* const kInfoKeys[] = {
    "not_enough_budget",  "not_enough_money_to_pay_rent", "was_bankrupt",
    "was_bankrupt_other", "was_bankrupt_win_player",      "was_bankrupt_other_win_player"};

using Opener = std::function<void(GameScene&)>;

BoardItem& estate(GameScene& scene, int square) {
  return *scene.creator().myBoard->getItem(square);
}

// The longest estate name as the board shows it.
std::string longestEstateName(GameScene& scene) {
  std::string longest;
  for (const auto& item : scene.creator().myBoard->getItems()) {
    std::string name = squareName(*item, scene.creator().host.localization);
    if (item->isEstate() && name.size() > longest.size()) longest = name;
  }
  return longest;
}

Player& seat(GameScene& scene, int index) {
  return *scene.creator().myGame->players[index];
}

// A player who is not on turn, so that the one on turn may ask for that player's estates.
Player& other(GameScene& scene) {
  const Game& game = *scene.creator().myGame;
  return seat(scene, (game.activePlayer + 1) % game.PLAYER_COUNT);
}

// How each dialog of the game scene is opened, by the game's own code.
const std::map<std::string, Opener>& openers() {
  static const std::map<std::string, Opener> table = {
      {"Deed", [](GameScene& s) { s.presenter().properties.showDeed(39, false); }},
      {"InfoView", [](GameScene& s) { s.presenter().dialogs.showInfo(); }},
      {"BuyView", [](GameScene& s) { s.presenter().dialogs.drawBuyView(); }},
      {"JailView", [](GameScene& s) { s.presenter().jail.jailControl(); }},
      {"CardChance",
       [](GameScene& s) {
         s.rules().turn.cards.drawItemCard(ItemType::CHANCE);
         s.presenter().sync();
       }},
      {"PlayerItemsView",
       [](GameScene& s) {
         for (int square : {1, 3, 5, 6, 8, 9, 11, 12, 13, 14, 16, 18, 19, 21, 23, 24, 26, 27}) {
           estate(s, square).setOwner(&seat(s, 0));
         }
         s.presenter().properties.drawPlayerItemsDialog(seat(s, 0));
       }},
      {"SwapView",
       [](GameScene& s) {
         estate(s, 37).setOwner(&other(s));
         estate(s, 39).setOwner(&other(s));
         s.presenter().properties.trades.drawSwapAlertDialog(estate(s, 39));
       }},
      {"AuctionView",
       [](GameScene& s) {
         // Bids and a withdrawal fill the bid log as far as it shows; the auction goes on.
         s.rules().auction.prepare4Auction(estate(s, 39));
         s.presenter().sync();
         for (int bid = 1; bid < AuctionPresenter::kLogLines; ++bid) {
           s.creator().view("BtnBid")->click();
         }
         s.creator().view("BtnFold")->click();
       }},
      {"ExitView",
       [](GameScene& s) {
         // With the longest thing it says: a save that failed, and why.
         auto& exit = dynamic_cast<FramedGameScene&>(s).exitDialog();
         exit.open();
         View& problem = *s.creator().view("ExitProblem");
         problem.setText(s.presenter().text("save_failed") +
                         "\n/home/player/.local/share/zelkaro/SaveGame.xml: No space left on "
                         "device");
         problem.setShown(true);
       }},
      {"StartErrorPanel",
       [](GameScene& s) {
         // As long a refusal as the board check writes.
         s.creator()
             .view("StartError")
             ->setText(
                 "The vasteria board cannot be played: BoardXML/RelatedBoardItem.xml: square 39 "
                 "(board_vasteria_39): relates to square 37, which is not of its group and kind.");
         s.creator().view("StartErrorPanel")->setShown(true);
       }},
      {"GameLogView",
       [](GameScene& s) {
         // More lines than the log shows, the longest kinds among them.
         const EventKind kinds[] = {EventKind::Thrown, EventKind::JailThrowFailed,
                                    EventKind::JailedOnSpot, EventKind::TradeAnswered,
                                    EventKind::AuctionEmpty};
         for (int i = 0; i < 3 * MessageViews::kLogLines; ++i) {
           s.presenter().messages.add(GameEvent(kinds[i % 5], i % 2, 39, 123456, 6, 6));
         }
         s.presenter().log.open();
       }},
      {"BotBuildView",
       [](GameScene& s) {
         // A long raising plan: sales and a mortgage on one square, then mortgages.
         GameAction raise = GameAction::of(ActionKind::BotRaise);
         raise.plan = {{39, 3}, {39, 0}, {37, 0}, {1, 0}, {3, 0}, {6, 0}, {8, 0}, {9, 0}, {11, 0}};
         s.rules().turn.state.payRent = 1234567;
         s.presenter().computer.showPlan(raise);
       }},
      {"HandOverView",
       [](GameScene& s) {
         // The next person, told as many lines as the panel shows and more.
         for (int i = 0; i < 3 * HandOverViews::kLines; ++i) {
           s.presenter().messages.add(GameEvent(EventKind::TradeAnswered, 0, 39, 123456, 1, 1));
         }
         seat(s, 1).setName("Bartholomew");
         s.creator().myGame->activePlayer = 1;
         s.presenter().sync();
       }},
      {"EndView",
       [](GameScene& s) {
         // The longest numbers a game reaches, a bankrupt player and a chart of a long game.
         for (int throws = 0; throws < 300; ++throws) {
           seat(s, throws % 4).setBudget(1234567 - throws * 9000);
           s.presenter().ending.onEvent(GameEvent(EventKind::Thrown, 0, -1, 0, 1, 2));
         }
         seat(s, 3).setName("Bartholomew");
         seat(s, 2).setBankrupt(true);
         s.presenter().ending.onEvent(GameEvent(EventKind::Bankrupt, 2));
         TurnState over = s.rules().state();
         over.step = Step::GameOver;
         over.winner = 0;
         s.rules().resume(over);
         s.presenter().sync();
       }},
      {"SwapAcceptView",
       [](GameScene& s) {
         estate(s, 37).setOwner(&other(s));
         estate(s, 39).setOwner(&other(s));
         s.presenter().properties.trades.drawSwapAlertDialog(estate(s, 39));
         s.presenter().properties.trades.OnSwapOfferClick();
       }},
  };
  return table;
}

std::vector<std::string> dialogsOf(View& root) {
  std::vector<std::string> names;
  for (const auto& child : root.children()) {
    if (child->isModal()) names.push_back(child->name());
  }
  return names;
}

void hideDialogs(View& root) {
  for (const auto& child : root.children()) {
    if (child->isModal()) child->setShown(false);
  }
}

class RenderTest : public AppFixture {
 protected:
  // Every text fits at every size; a failure names the text, its view and the size.
  void expectFits(const std::string& what) {
    for (const Size& size : kSizes) {
      for (const auto& overflow : app->measure(size.w, size.h)) {
        ADD_FAILURE() << what << " at " << size.w << "x" << size.h << ": \"" << overflow.text
                      << "\" overflows " << (overflow.view.empty() ? "the board" : overflow.view);
      }
    }
  }
};

TEST_F(RenderTest, EveryDialogOfTheGameSceneIsInTheTest) {
  open(720, 1280);
  const std::vector<std::string> dialogs = dialogsOf(root());
  EXPECT_GE(dialogs.size(), openers().size());
  for (const std::string& name : dialogs) {
    EXPECT_EQ(openers().count(name), 1u) << "dialog " << name << " has no opener in this test";
  }
  for (const auto& entry : openers()) {
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), entry.first), dialogs.end())
        << entry.first << " is no longer a dialog of the scene";
  }
}

class LanguageRenderTest : public RenderTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageRenderTest, BoardAndEveryDialogDrawAndFitAtEverySize) {
  open(720, 1280);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ASSERT_TRUE(app->loadScene(1));
  expectFits("the board");
  app->frame(0);
  for (const auto& [name, opener] : openers()) {
    ASSERT_TRUE(app->loadScene(1));
    hideDialogs(root());
    opener(*scene());
    ASSERT_TRUE(view(name).isShown()) << name << " did not open";
    expectFits(name);
    // Drawn in full once per dialog; English at every size, the others at the smallest.
    const bool everySize = GetParam() == "en";
    for (const Size& size : kSizes) {
      if (!everySize && size.w != 720) continue;
      ASSERT_TRUE(app->setSize(size.w, size.h));
      app->frame(0);
    }
    ASSERT_TRUE(app->setSize(720, 1280));
  }
  EXPECT_TRUE(app->missingSprites().empty()) << *app->missingSprites().begin();
}

TEST_P(LanguageRenderTest, EveryCardAndInformationTextFitsItsBox) {
  open(720, 1280);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ASSERT_TRUE(app->loadScene(1));
  GameScene& s = *scene();
  s.rules().turn.cards.drawItemCard(ItemType::CHANCE);
  s.presenter().sync();
  View& text = *view("CardChance").child(1);
  std::set<std::string> keys;
  for (const auto& item : s.creator().myBoard->getChances()) keys.insert(item->getText());
  for (const auto& item : s.creator().myBoard->getChests()) keys.insert(item->getText());
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    text.setText(Localization::compose(app->host().localization.textOr(key, key), {"25000"}));
    expectFits(key);
  }
  hideDialogs(root());
  // The message line takes the longest event line: a long name, amount and estate name.
  for (std::string_view key : kTextKeys) {
    if (key.substr(0, 4) != "msg_" || key == "msg_card") continue;
    view("MessageText")
        .setText(Localization::compose(s.presenter().text(std::string(key)),
                                       {"Dilek", "1234567", longestEstateName(s)}));
    expectFits(std::string(key));
  }
  for (const char* key : kInfoKeys) {
    s.presenter().dialogs.showInfo();
    view("InfoText")
        .setText(Localization::compose(s.presenter().text(key), {"Dilek", "Chen", "1234567"}));
    expectFits(key);
  }
}

// A square name or deed title too long for its box breaks only where the table marks it
// (a soft hyphen) or at a space: a word cut anywhere else counts as not fitting.
TEST_P(LanguageRenderTest, SquareNamesAndDeedTitlesBreakOnlyWhereMarked) {
  for (const int edition : {0, 1}) {
    SCOPED_TRACE(edition == 0 ? "world" : "vasteria");
    open(720, 1280, 7, 4, edition);
    ASSERT_TRUE(app->setLanguage(GetParam()));
    ASSERT_TRUE(app->loadScene(1));
    expectFits("the board");
    GameScene& s = *scene();
    for (int square = 0; square < 40; ++square) {
      if (!estate(s, square).isEstate()) continue;
      hideDialogs(root());
      s.presenter().properties.showDeed(square, false);
      ASSERT_TRUE(view("Deed").isShown());
      expectFits("the deed of square " + std::to_string(square));
    }
  }
}

// Every text a deed card's buttons can show; the card decides which when it opens.
const char* const kDeedButtonKeys[] = {"buy_land",   "menu_auction", "pay_rent",
                                       "build_home", "sell_house",   "mortgage_land",
                                       "redeem",     "deed_trade",   "menu_cancel"};

// The size each shown button's text is set at against the size the button gives a text
// that fits easily, at the phone's full size.
class ButtonTexts {
 public:
  // One pixel step below the normal size at 1080x1920 cannot be seen; "Hypothéquer" needs it.
  static constexpr float kLeastShare = 0.95f;

  ButtonTexts(ViewRenderer& renderer, const Viewport& viewport)
      : renderer_(renderer), viewport_(viewport) {}
  void measure(View& view) {
    if (!view.isVisible()) return;
    const View* parent = view.parent();
    if (view.kind() == ViewKind::Label && !view.text().empty() && parent &&
        parent->kind() == ViewKind::Button) {
      const std::string text = view.text();
      const int pixels = renderer_.fitLabel(view, viewport_).pixels;
      view.setText("A");
      const int normal = renderer_.fitLabel(view, viewport_).pixels;
      view.setText(text);
      const float share = static_cast<float>(pixels) / static_cast<float>(normal);
      if (share < smallest) {
        smallest = share;
        smallestText = text;
      }
      if (share < kLeastShare) {
        shrunk.insert("\"" + text + "\" on " + parent->name() + ": " + std::to_string(pixels) +
                      " of " + std::to_string(normal) + " pixels");
      }
    }
    for (const auto& child : view.children()) measure(*child);
  }
  float smallest = 1;
  std::string smallestText;
  std::set<std::string> shrunk;

 private:
  ViewRenderer& renderer_;
  const Viewport& viewport_;
};

// Button texts keep the button's own type size at 1080x1920 (a short form where the long
// one would have to shrink); the smallest size any button uses is reported per language.
TEST_P(LanguageRenderTest, ButtonTextsKeepTheirNormalSize) {
  open(1080, 1920);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ButtonTexts buttons(app->renderer(), app->viewport());
  for (const auto& [name, opener] : openers()) {
    ASSERT_TRUE(app->loadScene(1));
    hideDialogs(root());
    opener(*scene());
    buttons.measure(root());
    if (name != "Deed") continue;
    View& deedButton = view("DeedButton0");
    for (View* label = deedButton.child(0); const char* key : kDeedButtonKeys) {
      ASSERT_NE(label, nullptr);
      label->setText(app->host().localization.textOr(key, key));
      buttons.measure(deedButton);
    }
  }
  // The speed button shows each level's text in turn.
  ASSERT_TRUE(app->loadScene(1));
  for (int level = 0; level < 3; ++level) {
    view(GameSpeed::kButton).click();
    buttons.measure(view(GameSpeed::kButton));
  }
  for (const std::string& text : buttons.shrunk) ADD_FAILURE() << text;
  RecordProperty("smallest_button_type", std::to_string(buttons.smallest));
  std::printf("[ %s ] smallest button type: %.0f%% of normal (\"%s\")\n", GetParam().c_str(),
              buttons.smallest * 100, buttons.smallestText.c_str());
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The main menu with everything it may show at once: the note on an unreadable saved game
// and the longest description of a saved one.
TEST_P(LanguageRenderTest, TheMainMenuFitsAtEverySizeWithNothingOverlapping) {
  open(720, 1280);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ASSERT_TRUE(app->loadScene(0));
  const Localization& texts = app->host().localization;
  view("MenuNotice").setText(texts.textOr("main_load_broken"));
  view("MenuNotice").setShown(true);
  view("SavedGameInfo")
      .setText(Localization::compose(texts.textOr("main_load_info"),
                                     {texts.textOr("vasteria"), "4", "12345"}) +
               " · 2025-12-31 23:59");
  const char* const shown[] = {"MenuTitle",     "MenuNotice", "BtnNewGame",  "BtnLoadGame",
                               "SavedGameInfo", "BtnRules",   "BtnSettings", "BtnExit"};
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    for (const auto& overflow : app->measure(size.w, size.h)) {
      ADD_FAILURE() << "\"" << overflow.text << "\" overflows " << overflow.view;
    }
    ASSERT_TRUE(app->setSize(size.w, size.h));
    app->frame(0);
    const Rect space = root().rect();
    for (std::size_t i = 0; i < std::size(shown); ++i) {
      const Rect r = view(shown[i]).rect();
      EXPECT_TRUE(r.x >= space.x && r.y >= space.y && r.x + r.w <= space.x + space.w &&
                  r.y + r.h <= space.y + space.h)
          << shown[i] << " leaves the screen";
      for (std::size_t j = i + 1; j < std::size(shown); ++j) {
        EXPECT_FALSE(overlap(r, view(shown[j]).rect())) << shown[i] << " and " << shown[j];
      }
    }
  }
  // Every button says what it does.
  for (const char* button : {"BtnNewGame", "BtnLoadGame", "BtnRules", "BtnSettings", "BtnExit"}) {
    EXPECT_FALSE(view(button).child(0)->text().empty()) << button;
  }
}

// Every direct child of the scene that is shown lies on the screen and clear of the others,
// at every size, and no text overflows.
void expectLaidOut(App& app, View& root, const std::string& what) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(what + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
    for (const auto& overflow : app.measure(size.w, size.h)) {
      ADD_FAILURE() << "\"" << overflow.text << "\" overflows " << overflow.view;
    }
    ASSERT_TRUE(app.setSize(size.w, size.h));
    app.frame(0);
    const Rect space = root.rect();
    std::vector<const View*> shown;
    for (const auto& child : root.children()) {
      if (child->isShown()) shown.push_back(child.get());
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect r = shown[i]->rect();
      EXPECT_TRUE(r.w > 0 && r.h > 0) << shown[i]->name() << " has no place";
      // An open dropdown lists its options below itself; the last must still be reachable.
      if (shown[i]->kind() == ViewKind::Dropdown && !shown[i]->options().empty()) {
        const int last = static_cast<int>(shown[i]->options().size()) - 1;
        const Rect option = ViewRenderer::dropdownOption(*shown[i], last);
        EXPECT_LE(option.y + option.h, space.y + space.h)
            << shown[i]->name() << " opens off screen";
      }
      EXPECT_TRUE(r.x >= space.x && r.y >= space.y && r.x + r.w <= space.x + space.w &&
                  r.y + r.h <= space.y + space.h)
          << shown[i]->name() << " leaves the screen";
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(overlap(r, shown[j]->rect()))
            << shown[i]->name() << " and " << shown[j]->name();
      }
    }
  }
}

// The settings with the longest things they may show: names of the full length in wide
// letters and, in every dropdown, its longest option.
TEST_P(LanguageRenderTest, TheSettingsFitAtEverySizeWithNothingOverlapping) {
  open(720, 1280);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ASSERT_TRUE(app->loadScene(3));
  for (const char* input : {"playerName", "fpName", "spName", "tpName"}) {
    view(input).setInput(std::string(GamePrefs::kNameLength, 'W'));
  }
  for (const auto& child : root().children()) {
    if (child->kind() != ViewKind::Dropdown) continue;
    EXPECT_FALSE(child->options().empty()) << child->name();
    std::size_t longest = 0;
    for (std::size_t i = 0; i < child->options().size(); ++i) {
      if (child->options()[i].text.size() > child->options()[longest].text.size()) longest = i;
    }
    child->setSelected(static_cast<int>(longest));
  }
  expectLaidOut(*app, root(), "settings");
  for (const auto& child : root().children()) {
    if (child->kind() == ViewKind::Label) {
      EXPECT_FALSE(child->text().empty()) << child->name();
    }
  }
}

// Every page of the rules, each at every size.
TEST_P(LanguageRenderTest, EveryPageOfTheRulesFitsAtEverySize) {
  open(720, 1280);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ASSERT_TRUE(app->loadScene(2));
  View& next = view("BtnRulesNext");
  int pages = 1;
  do {
    expectLaidOut(*app, root(), "rules page " + std::to_string(pages));
    for (const char* button : {"BtnRulesPrevious", "BtnRulesNext", "BtnRulesBack"}) {
      EXPECT_FALSE(view(button).child(0)->text().empty()) << button;
    }
    ++pages;
  } while (next.isEnabled() && next.click());
  EXPECT_GE(pages, 4);
}

// The panel's speed control: each level's text fits at every size, and neither of its
// buttons covers the roll button, a seat, the message line or the pending payment.
TEST_P(LanguageRenderTest, TheSpeedControlFitsBesideTheRestOfThePanelAtEverySize) {
  open(720, 1280);
  ASSERT_TRUE(app->setLanguage(GetParam()));
  ASSERT_TRUE(app->loadScene(1));
  view("PendingView").setShown(true);
  View& speed = view(GameSpeed::kButton);
  for (int level = 0; level < 3; ++level) {
    const std::string what = "the speed button showing \"" + speed.child(0)->text() + "\"";
    expectFits(what);
    for (const auto& overflow : app->measure(800, 600)) {
      ADD_FAILURE() << what << " at 800x600: \"" << overflow.text << "\" overflows "
                    << overflow.view;
    }
    speed.click();
  }
  const char* const others[] = {"RollButton",    "PlayerButton1", "PlayerButton2", "PlayerButton3",
                                "PlayerButton4", "MessageView",   "PendingView"};
  // A window of 16:10 leaves the least room below two rows of seats.
  for (const Size size :
       {kSizes[0], kSizes[1], kSizes[2], kSizes[3], Size{800, 600}, Size{1440, 900}}) {
    ASSERT_TRUE(app->setSize(size.w, size.h));
    EXPECT_FALSE(overlap(speed.rect(), view(GameSpeed::kSkip).rect()));
    const Rect line = view("MessageView").rect();
    EXPECT_LE(line.y + line.h, root().rect().h)
        << "the message line leaves the window at " << size.w << "x" << size.h;
    for (const char* mine : {GameSpeed::kButton, GameSpeed::kSkip}) {
      for (const char* other : others) {
        EXPECT_FALSE(overlap(view(mine).rect(), view(other).rect()))
            << mine << " covers " << other << " at " << size.w << "x" << size.h;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageRenderTest,
                         ::testing::Values("tr", "en", "fr", "de", "id", "it", "pt", "ru", "es",
                                           "pl", "hi"));

TEST_F(RenderTest, LandscapeMovesThePanelsRightOfTheBoardAndKeepsEveryName) {
  open(1280, 720);
  std::vector<std::string> before;
  std::function<void(const View&)> names = [&](const View& v) {
    before.push_back(v.name());
    for (const auto& c : v.children()) names(*c);
  };
  names(root());
  const Rect seat = view("PlayerButton1").rect();
  EXPECT_GE(seat.x, 1000.f);
  EXPECT_GE(view("RollButton").rect().x, 1000.f);
  const Rect deed = view("Deed").rect();
  EXPECT_GE(deed.x, 1000.f);
  // The deed card's rows moved with it.
  EXPECT_GE(view("Deed").child(0)->rect().x, deed.x);
  ASSERT_TRUE(app->setSize(720, 1280));
  EXPECT_LT(view("PlayerButton1").rect().y, root().rect().h);
  EXPECT_GE(view("PlayerButton1").rect().y, 1000.f);
  EXPECT_LT(view("Deed").rect().x + view("Deed").rect().w, 1000.f);
  std::vector<std::string> after;
  before.swap(after);
  names(root());
  EXPECT_EQ(before, after);
}

// Fewer than four seats sit in the middle of the row the four would fill, also after the
// window turns.
TEST_F(RenderTest, FewerSeatsSitInTheMiddleOfTheirRow) {
  const auto middle = [&](int seats) {
    const Rect first = view("PlayerButton1").rect();
    const Rect last = view("PlayerButton" + std::to_string(seats)).rect();
    return (first.x + last.x + last.w) / 2;
  };
  for (const Size size : {Size{720, 1280}, Size{1280, 720}}) {
    open(size.w, size.h);
    const float four = middle(4);
    for (int players : {2, 3}) {
      SCOPED_TRACE(players);
      open(size.h, size.w, 7, players);
      ASSERT_TRUE(app->setSize(size.w, size.h));
      EXPECT_FALSE(view("PlayerButton" + std::to_string(players + 1)).isShown());
      EXPECT_NEAR(middle(players), four, 0.5f);
    }
  }
}

}  // namespace

}  // namespace zk
