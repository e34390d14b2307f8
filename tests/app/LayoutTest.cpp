#include <string>

#include "AppFixture.h"
#include "start/BoardLayout.h"
#include "ui/GameSceneViews.h"

namespace zk {

namespace {

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

class LayoutTest : public AppFixture {};

// At any shape of window the scene fills it: no margins, the board as large as the panels
// beside or below it allow (the whole shorter side when there is room), and the panels'
// views inside the window, clear of the board and of each other.
TEST_F(LayoutTest, TheBoardFillsTheShorterSideAndThePanelsTheRestWithoutMargins) {
  struct Case {
    int w, h;
    bool fillsShorterSide;
  };
  const Case cases[] = {{1080, 1000, false}, {800, 600, false},  {1280, 720, true},
                        {1920, 1080, true},  {2560, 1080, true}, {720, 1280, true},
                        {540, 960, true},    {1000, 1080, false}};
  open(1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    ASSERT_TRUE(app->setSize(c.w, c.h));
    const Rect window = app->viewport().toPixels(root().rect());
    EXPECT_NEAR(window.x, 0, 1);
    EXPECT_NEAR(window.y, 0, 1);
    EXPECT_NEAR(window.w, c.w, 1);
    EXPECT_NEAR(window.h, c.h, 1);
    const float board = BoardLayout::kSize * app->viewport().scale();
    if (c.fillsShorterSide) {
      EXPECT_NEAR(board, std::min(c.w, c.h), 1);
    }
    // Never the old frame's 61 % of a near-square window.
    EXPECT_GT(board, 0.68f * std::min(c.w, c.h));
    const Rect boardRect = {0, 0, BoardLayout::kSize, BoardLayout::kSize};
    std::vector<Rect> panels;
    for (const char* name : {"PlayerButton1", "PlayerButton2", "PlayerButton3", "PlayerButton4",
                             "RollButton", "MessageView", "PendingView"}) {
      const Rect r = view(name).rect();
      EXPECT_TRUE(inside(r, root().rect())) << name;
      EXPECT_FALSE(overlap(r, boardRect)) << name;
      for (const Rect& other : panels) EXPECT_FALSE(overlap(r, other)) << name;
      panels.push_back(r);
    }
  }
}

}  // namespace

}  // namespace zk
