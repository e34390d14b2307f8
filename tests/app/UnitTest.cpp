#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/AppOptions.h"
#include "app/AudioPlayer.h"
#include "app/FontSet.h"
#include "app/FrameStats.h"
#include "app/InputRouter.h"
#include "app/SpriteCache.h"
#include "app/TextPainter.h"
#include "app/Viewport.h"
#include "host/Files.h"
#include "host/Log.h"
#include "ui/AudioController.h"

namespace zk {

namespace {

TEST(ViewportTest, KeepsTheDesignSpaceWholeAndCentred) {
  Viewport vp;
  vp.fit({0, 0, 1000, 1700}, 1080, 1920);
  EXPECT_FLOAT_EQ(vp.scale(), 1.08f);
  // 1700 × 1.08 = 1836: the margin of 84 pixels is shared above and below.
  EXPECT_NEAR(vp.toPixelsY(0), 42.f, 1e-3);
  EXPECT_NEAR(vp.toDesignX(vp.toPixelsX(123.f)), 123.f, 1e-3);
  const Rect a = vp.toPixels({0, 0, 100.3f, 10});
  const Rect b = vp.toPixels({100.3f, 0, 100, 10});
  EXPECT_LE(b.x, a.x + a.w);  // neighbours leave no seam
}

TEST(InputRouterTest, AShownDialogTakesEveryTouchAndHiddenOnesNone) {
  View root("root");
  root.setRect({0, 0, 100, 100});
  View& square = root.addChild("square", ViewKind::Button);
  square.setRect({0, 0, 100, 100});
  square.setOnClick([] {});
  View& dialog = root.addChild("dialog");
  dialog.setRect({40, 40, 20, 20});
  dialog.setModal(true);
  dialog.setShown(false);
  View& ok = dialog.addChild("ok", ViewKind::Button);
  ok.setRect({45, 45, 10, 10});
  ok.setOnClick([] {});
  View& toggle = root.addChild("toggle", ViewKind::Toggle);
  toggle.setRect({0, 0, 10, 10});
  toggle.setShown(false);
  EXPECT_EQ(InputRouter::pick(root, 5, 5), &square);
  EXPECT_EQ(root.hitTest(5, 5), "square");
  dialog.setShown(true);
  EXPECT_EQ(InputRouter::pick(root, 5, 5), nullptr);
  EXPECT_EQ(root.hitTest(5, 5), std::nullopt);
  EXPECT_EQ(InputRouter::pick(root, 50, 50), &ok);
  // A control shown above the dialog still takes its touch, and needs no handler.
  toggle.setShown(true);
  EXPECT_EQ(InputRouter::pick(root, 5, 5), &toggle);
  EXPECT_EQ(InputRouter::targets(root), (std::vector<View*>{&ok}));
  dialog.setShown(false);
  EXPECT_EQ(InputRouter::targets(root), (std::vector<View*>{&square, &toggle}));
}

TEST(AppOptionsTest, ReadsTheScreenshotCommandAndRefusesNonsense) {
  const char* good[] = {"zelkaro", "--screenshot", "x.png",   "--size", "1280x720", "--seed",
                        "5",       "--turns",      "30",      "--show", "Deed",     "--lang",
                        "hi",      "--edition",    "vasteria"};
  AppOptions options;
  std::string error;
  ASSERT_TRUE(AppOptions::parse(15, const_cast<char**>(good), options, error)) << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.width, 1280);
  EXPECT_EQ(options.height, 720);
  EXPECT_EQ(options.seed, 5u);
  EXPECT_EQ(options.turns, 30);
  EXPECT_EQ(options.edition, 1);
  struct Bad {
    std::vector<const char*> args;
  };
  const Bad bad[] = {
      {{"zelkaro", "--size", "12x"}},  {{"zelkaro", "--size", "0x100"}},
      {{"zelkaro", "--players", "3"}}, {{"zelkaro", "--scene", "9"}},
      {{"zelkaro", "--seed"}},         {{"zelkaro", "--edition", "moon", "--screenshot", "a.png"}},
      {{"zelkaro", "--what"}}};
  for (const Bad& b : bad) {
    AppOptions out;
    EXPECT_FALSE(AppOptions::parse(static_cast<int>(b.args.size()),
                                   const_cast<char**>(b.args.data()), out, error))
        << b.args[1];
    EXPECT_FALSE(error.empty());
  }
}

TEST(FrameStatsTest, PercentilesByNearestRank) {
  FrameStats stats;
  EXPECT_EQ(stats.percentile(99), 0);
  for (int i = 1; i <= 100; ++i) stats.add(i);
  EXPECT_EQ(stats.percentile(50), 50);
  EXPECT_EQ(stats.percentile(99), 99);
  EXPECT_EQ(stats.percentile(100), 100);
}

TEST(SpriteCacheTest, SizesTheRootElementOnly) {
  const std::string svg =
      "<?xml version=\"1.0\"?><svg xmlns=\"x\" width=\"10\" height='20' viewBox=\"0 0 10 20\">"
      "<rect width=\"5\" height=\"5\"/></svg>";
  EXPECT_EQ(SpriteCache::sized(svg, 64, 32),
            "<?xml version=\"1.0\"?><svg xmlns=\"x\" viewBox=\"0 0 10 20\" width=\"64\" "
            "height=\"32\"><rect width=\"5\" height=\"5\"/></svg>");
  EXPECT_EQ(SpriteCache::sized("not a picture", 1, 1), "not a picture");
}

class TextPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    std::string problem;
    ASSERT_TRUE(fonts->load(problem)) << problem;
  }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }
  std::unique_ptr<FontSet> fonts = std::make_unique<FontSet>();
};

TEST_F(TextPainterTest, ShrinksThenWrapsAndFlagsWhatFitsNowhere) {
  TextPainter text(nullptr, *fonts);
  const TextFit roomy = text.fit("Start", 400, 40, false, 24, 8);
  EXPECT_EQ(roomy.pixels, 24);
  EXPECT_EQ(roomy.lines.size(), 1u);
  EXPECT_FALSE(roomy.overflows);
  // Too wide for one line at the largest size: smaller, or over two lines, but inside.
  const TextFit tight = text.fit("Tile Alley, Lisbon", 90, 60, false, 24, 8);
  EXPECT_FALSE(tight.overflows);
  EXPECT_LE(tight.width, 90);
  EXPECT_LE(static_cast<int>(tight.lines.size()) * tight.lineHeight, 60 + tight.lineHeight / 6);
  EXPECT_EQ(text.fit("line one\nline two", 400, 200, false, 20, 8).lines.size(), 2u);
  // A box too low for even one line cannot be helped.
  EXPECT_TRUE(text.fit("Start", 100, 3, false, 20, 8).overflows);
}

// A line break inside a word comes only at a soft hyphen, shown as a hyphen there and
// nowhere else, or after a hyphen of the text; a word with no marked point that fits at no
// size is cut as a last resort and flagged.
TEST_F(TextPainterTest, BreaksWordsOnlyWhereTheyAreMarked) {
  TextPainter text(nullptr, *fonts);
  const std::string shy = TextPainter::kSoftHyphenUtf8;
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Room for the whole word: the marks do not show.
      {"Sieben" + shy + "bogen" + shy + "straße", 400, {"Siebenbogenstraße"}},
      {"Sieben" + shy + "bogen" + shy + "straße, Rom", 70, {"Sieben-", "bogen-", "straße,", "Rom"}},
      {"Ulica Zachodzą" + shy + "cego", 90, {"Ulica", "Zachodzą-", "cego"}},
      {"Robbenfels-Anleger", 100, {"Robbenfels-", "Anleger"}},
  };
  for (const Case& c : cases) {
    const TextFit fit = text.fit(c.text, c.width, 200, false, 16, 16);
    EXPECT_FALSE(fit.overflows) << c.text;
    EXPECT_EQ(fit.lines, c.lines) << c.text;
    EXPECT_LE(fit.width, c.width) << c.text;
  }
  // A word kept whole at a size hardly smaller is not broken; one that would have to shrink
  // much further is.
  const std::string word = "Sieben" + shy + "bogenstraße";
  const TextFit whole =
      text.fit(word, text.lineWidth("Siebenbogenstraße", 15, false), 200, false, 16, 8);
  EXPECT_EQ(whole.lines, std::vector<std::string>{"Siebenbogenstraße"});
  const TextFit broken =
      text.fit(word, text.lineWidth("Siebenbogenstraße", 9, false), 200, false, 16, 8);
  EXPECT_EQ(broken.lines, (std::vector<std::string>{"Sieben-", "bogenstraße"}));
  EXPECT_GT(broken.pixels, 9);
  // No mark in a word too long for the box at every size: cut, and flagged as not fitting.
  const TextFit cut = text.fit("Siebenbogenstraße", 60, 60, false, 20, 8);
  EXPECT_TRUE(cut.overflows);
  ASSERT_GE(cut.lines.size(), 2u);
  EXPECT_EQ(cut.lines[0].back(), '-');
}

TEST_F(TextPainterTest, HindiAndLatinFindTheirFaces) {
  TextPainter text(nullptr, *fonts);
  // Devanagari goes to its own face.
  const std::string word = "स्वामित्व";
  EXPECT_GT(text.lineWidth(word, 24, false), 0);
  EXPECT_NE(fonts->file(FontSet::Face::Devanagari, false).find("Devanagari"), std::string::npos);
  EXPECT_GE(text.lineHeight(word, 24, false), text.lineHeight("Rent", 24, false));
  EXPECT_GT(text.lineWidth("Çini Sokağı", 24, false), 0);
}

TEST(AudioPlayerTest, PlaysEveryClipTheGameAsksForAndSaysOnceWhenOneIsMissing) {
  // The dummy driver stands for a device on machines that have none.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log log;
  Files files("", ZK_ASSET_DIR);
  {
    AudioPlayer player(files, log);
    ASSERT_TRUE(player.open()) << log.lines().back();
    for (const char* clip : AudioController::soundList) player.play(clip);
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
    player.play("no_such_clip");
    player.play("no_such_clip");
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no_such_clip"), std::string::npos);
  SDL_Quit();
}

// A key clicks the first view in drawing order that names it, among those that take input
// now: inside the dialog on top when one is shown.
// The view under the pointer carries the hovered mark, and only that one.
TEST(InputRouterTest, MarksTheViewUnderThePointerAsHovered) {
  View root("root");
  root.setRect({0, 0, 100, 100});
  View* squares[2];
  for (int i = 0; i < 2; ++i) {
    squares[i] = &root.addChild("square" + std::to_string(i), ViewKind::Button);
    squares[i]->setRect({i * 50.f, 0, 50, 100});
    squares[i]->setOnClick([] {});
  }
  Viewport viewport;
  viewport.fit(root.rect(), 100, 100);
  InputRouter input;
  const auto moveTo = [&](int x) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = 50;
    input.handle(event, root, viewport, nullptr);
    input.refresh(root, viewport);
  };
  moveTo(10);
  EXPECT_TRUE(squares[0]->flag(View::kHovered));
  EXPECT_FALSE(squares[1]->flag(View::kHovered));
  moveTo(80);
  EXPECT_FALSE(squares[0]->flag(View::kHovered));
  EXPECT_TRUE(squares[1]->flag(View::kHovered));
}

TEST(InputRouterTest, AKeyClicksTheFirstClickableViewThatNamesIt) {
  View root("root");
  const auto button = [](View& parent, const std::string& name, char key) -> View& {
    View& view = parent.addChild(name, ViewKind::Button);
    view.setRect({0, 0, 10, 10});
    view.addShortcut(key);
    view.setOnClick([] {});
    return view;
  };
  View& hidden = button(root, "hidden", 'y');
  hidden.setShown(false);
  View& disabled = button(root, "disabled", 'y');
  disabled.setEnabled(false);
  View& first = button(root, "first", 'y');
  View& second = button(root, "second", 'y');
  View& roll = button(root, "roll", 'r');
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_y), &first);
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_r), &roll);
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_q), nullptr);
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_F1), nullptr);
  first.setShown(false);
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_y), &second);
  View& dialog = root.addChild("dialog");
  dialog.setModal(true);
  View& ok = button(dialog, "ok", '\r');
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_RETURN), &ok);
  EXPECT_EQ(InputRouter::shortcut(root, SDLK_r), nullptr) << "the dialog covers the roll button";
}

}  // namespace

}  // namespace zk

// SDL, fontconfig and the video drivers keep a few allocations until the process ends;
// those are theirs, not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libSDL2\nleak:libdbus\nleak:libX11\nleak:libharfbuzz\n"
         "leak:libfreetype\n";
}
