#include <filesystem>
#include <fstream>
#include <iterator>

#include "../host/TestSupport.h"
#include "AppFixture.h"
#include "model/Board.h"
#include "model/BoardItem.h"

namespace zk {

namespace {

std::string bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class KeptBoardTest : public AppFixture {
 protected:
  // The picture as drawn now, with the printed board kept or drawn afresh.
  std::string picture(bool kept) {
    View& board = view("BoardPicture");
    ViewStyle style = board.style();
    style.cached = kept;
    board.setStyle(style);
    const std::string path = dir / (std::to_string(shots++) + ".png");
    std::string problem;
    EXPECT_TRUE(app->savePng(path, problem)) << problem;
    return bytes(path);
  }
  test::TempDir dir;
  int shots = 0;
};

// The board drawn once and copied after gives the very pixels of drawing it every frame.
TEST_F(KeptBoardTest, CopiesGiveThePixelsOfDrawingAfresh) {
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    open(w, h);
    app->frame(0);
    const std::string kept = picture(true);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept, picture(false)) << w << "x" << h;
    // A change on the board is drawn into the kept picture as well.
    scene()->creator().myBoard->getItem(39)->setIsMortgaged(true);
    const std::string mortgaged = picture(true);
    EXPECT_NE(mortgaged, kept);
    EXPECT_EQ(mortgaged, picture(false));
  }
}

// What moves over the board (dice, pawns, markers) leaves the kept board alone; a change of
// the board itself, of the size or of the language draws it again.
TEST_F(KeptBoardTest, IsDrawnAgainOnlyWhenItChanges) {
  open(1280, 720);
  app->frame(0);
  const int first = app->renderer().cacheRedraws();
  EXPECT_EQ(first, 1);
  view("Dice1").setSprite("DiceSides/3");
  view("Player1").moveBy(40, 0);
  View& marker = *view("OwnerColors").child("39");
  marker.setShown(true);
  marker.setSprite("Textures/Owner/1");
  for (int i = 0; i < 5; ++i) app->frame(0.05);
  EXPECT_EQ(app->renderer().cacheRedraws(), first);
  scene()->creator().myBoard->getItem(39)->setIsMortgaged(true);
  app->frame(0.05);
  EXPECT_EQ(app->renderer().cacheRedraws(), first + 1);
  ASSERT_TRUE(app->setSize(1920, 1080));
  app->frame(0.05);
  EXPECT_EQ(app->renderer().cacheRedraws(), first + 2);
  ASSERT_TRUE(app->setLanguage("de"));
  app->frame(0.05);
  EXPECT_EQ(app->renderer().cacheRedraws(), first + 3);
  app->frame(0.05);
  EXPECT_EQ(app->renderer().cacheRedraws(), first + 3);
}

}  // namespace

}  // namespace zk
