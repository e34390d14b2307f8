#include <SDL.h>

#include "AppFixture.h"
#include "app/InputRouter.h"
#include "dealing/GameRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"

namespace zk {

namespace {

// A person's touch as the window gets it: a press and a release at the view's middle, in
// window coordinates, through SDL's event queue.
void clickAt(App& app, const View& view) {
  const Rect& r = view.rect();
  const Viewport& vp = app.viewport();
  const int x = static_cast<int>(vp.toPixelsX(r.x + r.w / 2));
  const int y = static_cast<int>(vp.toPixelsY(r.y + r.h / 2));
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    event.button.windowID = SDL_GetWindowID(app.window());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  app.frame(0);
}

void press(App& app, SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.state = SDL_PRESSED;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  app.frame(0);
}

using ClickThroughTest = AppFixture;

bool inDialog(const View* view) {
  for (; view; view = view->parent()) {
    if (view->isModal()) return true;
  }
  return false;
}

// Plays throws by touching what a person would touch: a dialog's first button while one is
// shown, else the roll button; time runs between touches.
TEST_F(ClickThroughTest, AShortGamePlaysThroughTheWindowsEventPath) {
  open(720, 1280);
  const int start = scene()->creator().myGame->START_MONEY;
  constexpr int kThrows = 6;
  int throws = 0;
  for (int step = 0; step < 600 && throws < kThrows; ++step) {
    View* touch = nullptr;
    for (View* v : InputRouter::targets(root())) {
      if (v->kind() == ViewKind::Button && v->isClickable() && inDialog(v)) {
        touch = v;
        break;
      }
    }
    View& roll = view("RollButton");
    if (!touch && roll.isClickable() && !inDialog(InputRouter::targets(root()).front())) {
      touch = &roll;
      ++throws;
    }
    if (touch) {
      clickAt(*app, *touch);
    } else {
      app->frame(0.25);
    }
  }
  EXPECT_EQ(throws, kThrows);
  bool moved = false, paid = false;
  for (const auto& player : scene()->creator().myGame->players) {
    moved = moved || player->getBoardLocation() != 0;
    paid = paid || player->getBudget() != start;
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(paid);
}

TEST_F(ClickThroughTest, ATouchOutsideAShownDialogDoesNotReachTheBoard) {
  open(720, 1280);
  View& square1 = *view("Squares").child("1");
  clickAt(*app, square1);
  View& deed = view("Deed");
  ASSERT_TRUE(deed.isShown()) << "a touch on an estate opens its deed card";
  const std::string name = deed.child(0)->child(0)->text();
  // The roll button and a far square lie outside the card: neither takes the touch.
  clickAt(*app, *view("Squares").child("21"));
  clickAt(*app, view("RollButton"));
  EXPECT_TRUE(deed.isShown());
  EXPECT_EQ(deed.child(0)->child(0)->text(), name);
  EXPECT_TRUE(scene()->rules().state().isRollable());
}

TEST_F(ClickThroughTest, KeysRollAndCloseAndFocusMovesOverTheBoard) {
  open(1280, 720);
  press(*app, SDLK_TAB);
  ASSERT_NE(app->input().focus(), nullptr);
  // Arrows walk the focus ring from square to square; Enter opens the focused estate.
  View& square1 = *view("Squares").child("1");
  while (app->input().focus() != &square1) {
    const View* before = app->input().focus();
    press(*app, SDLK_TAB);
    ASSERT_NE(app->input().focus(), before);
  }
  press(*app, SDLK_LEFT);
  EXPECT_EQ(app->input().focus(), view("Squares").child("2"));
  press(*app, SDLK_RIGHT);
  press(*app, SDLK_RETURN);
  ASSERT_TRUE(view("Deed").isShown());
  press(*app, SDLK_c);
  EXPECT_FALSE(view("Deed").isShown());
  press(*app, SDLK_r);
  EXPECT_FALSE(scene()->rules().state().isRollable());
}

}  // namespace

}  // namespace zk
