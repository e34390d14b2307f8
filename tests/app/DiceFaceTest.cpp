#include "AppFixture.h"

namespace zk {

namespace {

class DiceFaceTest : public AppFixture {};

// A die tumbles while its face changes and lies flat once it stops, even when nothing else
// on the screen changes after the throw (a failed throw in jail moves no pawn).
TEST_F(DiceFaceTest, ADieDrawnTiltedAsksForTheFrameThatLaysItFlat) {
  open(1280, 720);
  app->frame(0);
  EXPECT_FALSE(app->renderer().animating());
  View& die = view("Dice1");
  for (int face = 1; face <= 6; ++face) {
    die.setSprite("DiceSides/" + std::to_string(face));
    app->frame(0.05);
  }
  // The last face was drawn moments ago, tilted: the tumble is over once time has passed,
  // yet the picture on screen still shows the tilt.
  app->host().clock.advance(ViewRenderer::kTumbleSeconds * 2);
  EXPECT_TRUE(app->renderer().animating());
  app->frame(0.05);
  EXPECT_FALSE(app->renderer().animating());
}

}  // namespace

}  // namespace zk
