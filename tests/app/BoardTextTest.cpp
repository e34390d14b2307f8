#include <cstdio>
#include <string>

#include "AppFixture.h"
#include "app/ViewRenderer.h"
#include "start/BoardLayout.h"
#include "ui/GameSceneViews.h"

namespace zk {

namespace {

struct Size {
  int w, h;
};
// The four sizes of the render tests and the smallest window a desktop gives, where a name
// may have to be cut short.
struct Sized {
  Size size;
  bool mayCut;
};
constexpr Sized kSizes[] = {{{720, 1280}, false},
                            {{1080, 1920}, false},
                            {{1280, 720}, false},
                            {{1920, 1080}, false},
                            {{800, 600}, true}};

bool overlap(const Rect& a, const Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Rect& inner, const Rect& outer) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

class BoardTextTest : public AppFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  View& face(int square) { return *view("SquareFaces").child(std::to_string(square)); }

  // What the name's box must leave alone: its square's band, price, owner mark, building
  // and picture, the squares beside it, and every pawn that may stand anywhere.
  void expectNameBoxClear(int square) {
    View& f = face(square);
    const Rect name = f.child("Name")->rect();
    const GameSceneViews::SquareParts p = GameSceneViews::squareParts(square);
    EXPECT_TRUE(inside(name, p.square));
    if (f.child("Band")->isShown()) {
      EXPECT_FALSE(overlap(name, p.band)) << "band";
    }
    if (!f.child("Price")->text().empty()) {
      EXPECT_FALSE(overlap(name, f.child("Price")->rect())) << "price";
    }
    if (f.child("Icon")->isShown()) {
      EXPECT_FALSE(overlap(name, f.child("Icon")->rect())) << "icon";
    }
    EXPECT_FALSE(overlap(name, p.owner)) << "owner mark";
    EXPECT_FALSE(overlap(name, p.building)) << "building";
    for (int next : {square + 39, square + 1}) {
      EXPECT_FALSE(overlap(name, BoardLayout::square(next % 40))) << "square " << next % 40;
    }
    for (int at = 0; at < 40; ++at) {
      for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(overlap(name, BoardLayout::pawnSpot(at, seat))) << "a pawn on " << at;
      }
    }
  }

  // The name as drawn at the window's size stays within its box; it is whole (or the street
  // alone) unless the size may cut it.
  void expectNameDrawnInItsBox(int square, const Size& size, bool mayCut) {
    View& name = *face(square).child("Name");
    const TextFit fit = app->renderer().fitLabel(name, app->viewport());
    if (!mayCut) {
      EXPECT_FALSE(fit.shortened) << "\"" << name.text() << "\" cut at " << size.w << "x" << size.h;
    }
    cut += fit.shortened;
    EXPECT_FALSE(fit.lines.empty())
        << "\"" << name.text() << "\" not drawn at " << size.w << "x" << size.h;
    const Rect box = app->viewport().toPixels(ViewRenderer::textRect(name));
    EXPECT_FALSE(fit.overflows) << "\"" << name.text() << "\" at " << size.w << "x" << size.h;
    EXPECT_LE(fit.width, box.w + 1) << "\"" << name.text() << "\" at " << size.w << "x" << size.h;
    // The last line needs its glyphs' height only, not the gap below it.
    EXPECT_LE(static_cast<float>(fit.lines.size()) * fit.lineHeight, box.h + 1 + fit.lineHeight / 6)
        << "\"" << name.text() << "\" at " << size.w << "x" << size.h;
  }
  int cut = 0;
};

TEST_P(BoardTextTest, SquareNamesKeepClearOfBandsBadgesPawnsAndNeighboursAtEverySize) {
  for (const int edition : {0, 1}) {
    SCOPED_TRACE(edition == 0 ? "world" : "vasteria");
    open(1280, 720, 7, 4, edition);
    ASSERT_TRUE(app->setLanguage(GetParam()));
    ASSERT_TRUE(app->loadScene(1));
    app->frame(0);
    for (int square = 0; square < 40; ++square) {
      SCOPED_TRACE("square " + std::to_string(square));
      expectNameBoxClear(square);
    }
    for (const auto& [size, mayCut] : kSizes) {
      ASSERT_TRUE(app->setSize(size.w, size.h));
      app->frame(0);
      for (int square = 0; square < 40; ++square) expectNameDrawnInItsBox(square, size, mayCut);
    }
  }
  RecordProperty("names_cut_at_800x600", cut);
  std::printf("[ %s ] names cut short at 800x600: %d of 80\n", GetParam().c_str(), cut);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, BoardTextTest,
                         ::testing::Values("tr", "en", "fr", "de", "id", "it", "pt", "ru", "es",
                                           "pl", "hi"));

}  // namespace

}  // namespace zk
