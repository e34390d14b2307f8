/*
 * Checks what the views of the board scene hold: names, prices, bands and pictures, mortgage
 * marks, paper colour, seat pawns and shortcut keys. Tests that compare views with the model build
 * a ShellScene, assert that it loaded, and call present() after a change to the board or the
 * language and before reading the views. The pawn test needs no scene: it compares rectangles from
 * the layout functions directly.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/BoardLayout.h"
#include "start/SquareName.h"
#include "ui/BoardFaceViews.h"
#include "ui/DeedPresenter.h"
#include "ui/GameSceneViews.h"

namespace zk {

namespace {

// EXPECT_NE records a miss without stopping the test, so the root view is returned to keep the
// reference valid.
View& face(test::ShellScene& s, int square) {
  View* faces = s.root().find("SquareFaces");
  View* found = faces ? faces->child(std::to_string(square)) : nullptr;
  EXPECT_NE(found, nullptr) << "face " << square;
  return found ? *found : s.root();
}

Board& board(test::ShellScene& s) {
  return *s.scene()->creator().myBoard;
}

// What the window draws of the board is in views a headless test reads: each square's name
// in the language shown, its price, its group's band or its picture.
TEST(BoardFaceViewsTest, EverySquareShowsItsNamePriceAndBandOrPicture) {
  test::ShellScene s;
  ASSERT_TRUE(s.loaded);
  s.scene()->present();
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    const BoardItem& item = *board(s).getItem(i);
    View& f = face(s, i);
    EXPECT_TRUE(f.isShown());
    const std::string& name = f.child("Name")->text();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name, squareName(item, s.host->localization));
    // The comparison with squareName() cannot catch a missing translation, because both sides
    // would then carry the same key.
    EXPECT_EQ(name.find("board_"), std::string::npos) << name << " is an untranslated key";
    const std::string price = f.child("Price")->text();
    if (item.isEstate()) {
      EXPECT_EQ(price, std::to_string(item.getPrice()));
    } else if (item.getType() == ItemType::TAX) {
      // A tax square has no purchase price; the figure it shows is the tax itself, kept as its
      // land rent.
      EXPECT_EQ(price, std::to_string(item.getLandRent()));
    } else {
      EXPECT_EQ(price, "");
    }
    // Band and picture exclude each other and depend on the type LAND, not on isEstate(): an
    // estate of another type shows a price together with a picture.
    const bool banded = item.getType() == ItemType::LAND;
    EXPECT_EQ(f.child("Band")->isShown(), banded);
    EXPECT_EQ(f.child("Icon")->isShown(), !banded);
    if (banded) {
      const RGBCode& c = *item.getColor();
      EXPECT_EQ(f.child("Band")->tint(), (Tint{c.RCode, c.GCode, c.BCode, 1}));
    }
    EXPECT_FALSE(f.child("Mortgaged")->isShown());
  }
  EXPECT_EQ(face(s, 0).child("Icon")->sprite(), "Textures/Squares/start");
  EXPECT_EQ(face(s, 10).child("Icon")->sprite(), "Textures/Squares/jail");
  EXPECT_EQ(s.view("BoardCentre").child("Title")->text(), "ZELKARO");
}

TEST(BoardFaceViewsTest, FollowsMortgagesAndTheLanguage) {
  test::ShellScene s;
  ASSERT_TRUE(s.loaded);
  s.scene()->present();
  // Both texts are copied before the language changes, as the same views are read again
  // afterwards.
  const std::string english = face(s, 39).child("Name")->text();
  const std::string edition = s.view("BoardCentre").child("Edition")->text();
  board(s).getItem(39)->setIsMortgaged(true);
  ASSERT_TRUE(s.host->localization.setLanguage("tr"));
  // One present() has to bring over both changes, the mortgage and the language.
  s.scene()->present();
  EXPECT_TRUE(face(s, 39).child("Mortgaged")->isShown());
  EXPECT_NE(face(s, 39).child("Name")->text(), english);
  EXPECT_NE(s.view("BoardCentre").child("Edition")->text(), edition);
  board(s).getItem(39)->setIsMortgaged(false);
  s.scene()->present();
  EXPECT_FALSE(face(s, 39).child("Mortgaged")->isShown());
}

TEST(BoardFaceViewsTest, TheThemedEditionHasItsOwnPaperAndAnIncompleteBoardNoFaces) {
  test::ShellScene world;
  test::ShellScene themed({2, 1});
  ASSERT_TRUE(world.loaded && themed.loaded);
  world.scene()->present();
  themed.scene()->present();
  EXPECT_NE(face(world, 1).tint(), face(themed, 1).tint());
  EXPECT_NE(face(world, 1).child("Name")->text(), face(themed, 1).child("Name")->text());
  // With a null board the faces shown a moment ago must be hidden, not left standing with their
  // old content.
  BoardFaceViews::present(themed.root(), nullptr, 1, themed.host->localization);
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(face(themed, i).isShown()) << i;
}

// Each seat's button shows the pawn of its seat, drawn inside the button.
bool overlap(const Rect& a, const Rect& b) {
  // Touching edges do not count: with a.x = 0, a.w = 10 and b.x = 10, the test 10 < 10 fails. A
  // rectangle without width or height overlaps nothing.
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

// Four pawns on any square cover no name, price, owner mark or building of any square, nor
// each other, and stay on the board.
TEST(BoardFaceViewsTest, PawnsLeaveEverySquareReadable) {
  for (int at = 0; at < 40; ++at) {
    for (int seat = 0; seat < 4; ++seat) {
      SCOPED_TRACE(std::to_string(at) + " seat " + std::to_string(seat));
      const Rect pawn = BoardLayout::pawnSpot(at, seat);
      EXPECT_GE(pawn.x, 0.f);
      EXPECT_GE(pawn.y, 0.f);
      EXPECT_LE(pawn.x + pawn.w, BoardLayout::kSize);
      EXPECT_LE(pawn.y + pawn.h, BoardLayout::kSize);
      // The pawn is held against the parts of all 40 squares, not just its own, because it could
      // reach into a neighbour's text.
      for (int i = 0; i < 40; ++i) {
        const GameSceneViews::SquareParts p = GameSceneViews::squareParts(i);
        for (const Rect& part : {p.name, p.price, p.owner, p.building}) {
          EXPECT_FALSE(overlap(pawn, part)) << "a part of square " << i;
        }
      }
      // Comparing only with lower seats covers each pair once: seat 3 checks 0, 1 and 2, which
      // makes six pairs a square.
      for (int other = 0; other < seat; ++other) {
        EXPECT_FALSE(overlap(pawn, BoardLayout::pawnSpot(at, other))) << "seat " << other;
      }
    }
  }
}

TEST(BoardFaceViewsTest, SeatButtonsShowTheirPawns) {
  test::ShellScene s({3, 0});
  ASSERT_TRUE(s.loaded);
  s.scene()->present();
  for (int seat = 0; seat < 3; ++seat) {
    View& button = s.view(GameBoardCreator::playerButtons[seat]);
    const View& pawn = s.view(GameBoardCreator::playerPiyons[seat]);
    ASSERT_NE(button.child("Pawn"), nullptr);
    // Without this check two empty sprites would pass as equal below.
    EXPECT_FALSE(pawn.sprite().empty());
    EXPECT_EQ(button.child("Pawn")->sprite(), pawn.sprite());
    const Rect b = button.rect(), p = button.child("Pawn")->rect();
    // The far corner is the last point inside the pawn, hence the - 1: a pawn at x 10 with width
    // 40 ends at 49.
    EXPECT_TRUE(b.contains(p.x, p.y) && b.contains(p.x + p.w - 1, p.y + p.h - 1));
    // The pawn keeps clear of the name and the budget.
    EXPECT_LE(p.x + p.w, button.child(0)->rect().x);
  }
}

// The keys a person presses are data on the views they click; a deed button's keys follow
// the icon it shows.
TEST(BoardFaceViewsTest, ShortcutsAreOnTheViewsTheyClick) {
  // Each character of a string is one key, with \r for Enter and \b for Backspace, so "r \r" means
  // r, space and Enter. The second string lists keys the view must leave alone.
  test::ShellScene s;
  ASSERT_TRUE(s.loaded);
  struct Case {
    const char* view;
    const char* keys;
    const char* not_keys;
  } cases[] = {{"RollButton", "r \r", "bync"}, {"BtnBuy", "by\r", "nc"},
               {"BtnNotBuy", "nc\b", "by\r"},  {"InfoOK", "y\r", "nc"},
               {"JailOK", "y\r", "nc"},        {"PlayerViewClose", "c\b", "y\r"},
               {"BtnCancelBuy", "c\b", "y\r"}};
  for (const Case& c : cases) {
    for (const char* k = c.keys; *k; ++k) EXPECT_TRUE(s.view(c.view).answers(*k)) << c.view << *k;
    for (const char* k = c.not_keys; *k; ++k) {
      EXPECT_FALSE(s.view(c.view).answers(*k)) << c.view << " " << *k;
    }
  }
  EXPECT_TRUE(s.view("CardChance").child("Close")->answers('y'));
  View& deedButton = s.view("DeedButton0");
  const auto showIcon = [&](DeedPresenter::Icon icon) {
    // Only the sprite of child 1 is swapped and no presenter runs, so answers() has to go by the
    // icon the button carries at that moment.
    deedButton.child(1)->setSprite(std::string("Textures/Deed/") +
                                   DeedPresenter::DeedSprites[icon]);
  };
  showIcon(EstateRules::BUY);
  EXPECT_TRUE(deedButton.answers('b') && deedButton.answers('\r'));
  EXPECT_FALSE(deedButton.answers('n'));
  showIcon(EstateRules::AUCTION);
  EXPECT_TRUE(deedButton.answers('n'));
  EXPECT_FALSE(deedButton.answers('b') || deedButton.answers('\r'));
  showIcon(EstateRules::BUILD);
  // A button with the build icon takes no key at all, not even Enter.
  for (char k : std::string("bnyc\r\b")) EXPECT_FALSE(deedButton.answers(k)) << k;
}

}  // namespace

}  // namespace zk
