/*
 * Shows the assembled rule pages one at a time. buildViews creates the views, layout gives them
 * rectangles for the current aspect, and startScene sets captions and click handlers; the three
 * meet only through the view names, so a renamed view must change in all of them. Paging goes
 * through showPage, which keeps index, texts and button states in step.
 */
#include "ui/RulesScene.h"

#include <algorithm>

#include "host/Host.h"
#include "ui/SceneSpace.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::addButton;
using viewbuild::label;

// The name is how layout and startScene find the button, the key picks its caption, and the
// shortcut is attached when the view is built.
struct PageButton {
  const char* name;
  const char* key;
  char shortcut;
};
constexpr PageButton kButtons[] = {{"BtnRulesPrevious", "rules_previous", 'p'},
                                   {"BtnRulesNext", "rules_next", 'n'},
                                   {"BtnRulesBack", "menu_back", 'b'}};

constexpr float kMargin = 40;
constexpr float kGap = 20;
constexpr float kTitleHeight = 90;
constexpr float kButtonHeight = 90;

void placeButton(View& root, const char* name, Rect rect) {
  // A name not found under the root is passed over, here and in place, so layout needs no complete
  // set of views.
  if (View* button = root.child(name)) viewbuild::placeTextButton(*button, rect, 16);
}

void place(View& root, const char* name, Rect rect) {
  if (View* view = root.child(name)) view->setRect(rect);
}

}  // namespace

RulesScene::RulesScene(Host& host, View& root) : host_(host), root_(root) {}

void RulesScene::buildViews(View& root) {
  ViewStyle big;
  big.textUnits = 56;
  big.bold = true;
  label(root, "RulesTitle", {}, TextAlign::Center).setStyle(big);
  ViewStyle body;
  body.textUnits = 32;
  body.topAligned = true;
  label(root, "RulesText", {}, TextAlign::Left).setStyle(body);
  label(root, "RulesPage", {}, TextAlign::Center);
  // The buttons get no caption yet: this static method has no host to take texts from, so
  // startScene fills them in.
  for (const PageButton& entry : kButtons) addButton(root, entry.name).addShortcut(entry.shortcut);
}

void RulesScene::layout(View& root, float aspect) {
  const Rect space = SceneSpace::fit(root, aspect);
  const float x = space.x + kMargin;
  const float w = space.w - 2 * kMargin;
  const float top = space.y + 24;
  place(root, "RulesTitle", {x, top, w, kTitleHeight});
  if (SceneSpace::isLandscape(aspect)) {
    // One row below the text: back on the left, the pages on the right.
    const float rowY = space.y + space.h - kButtonHeight - 30;
    const float textY = top + kTitleHeight + kGap;
    // The text takes the height left between the title and the button row, less a gap at each end.
    place(root, "RulesText", {x, textY, w, rowY - kGap - textY});
    const float buttonW = 340;
    placeButton(root, "BtnRulesBack", {x, rowY, buttonW, kButtonHeight});
    const float nextX = x + w - buttonW;
    placeButton(root, "BtnRulesNext", {nextX, rowY, buttonW, kButtonHeight});
    const float pageW = 260;
    // The row is filled from the right edge: next button, gap, page count, gap, previous button.
    // That is why the previous button's position subtracts two gaps.
    place(root, "RulesPage", {nextX - kGap - pageW, rowY, pageW, kButtonHeight});
    placeButton(root, "BtnRulesPrevious",
                {nextX - 2 * kGap - pageW - buttonW, rowY, buttonW, kButtonHeight});
    return;
  }
  // Two rows below the text: the pages, then back.
  const float backY = space.y + space.h - kButtonHeight - 40;
  const float pagesY = backY - kGap - kButtonHeight;
  const float textY = top + kTitleHeight + kGap;
  place(root, "RulesText", {x, textY, w, pagesY - kGap - textY});
  const float buttonW = 320;
  placeButton(root, "BtnRulesPrevious", {x, pagesY, buttonW, kButtonHeight});
  placeButton(root, "BtnRulesNext", {x + w - buttonW, pagesY, buttonW, kButtonHeight});
  // The page count gets what both buttons and their gaps leave: a width of 1000 gives 1000 - 2 *
  // 340 = 320.
  place(root, "RulesPage", {x + buttonW + kGap, pagesY, w - 2 * (buttonW + kGap), kButtonHeight});
  placeButton(root, "BtnRulesBack", {x + (w - 480) / 2, backY, 480, kButtonHeight});
}

void RulesScene::startScene() {
  for (const PageButton& entry : kButtons) {
    View* button = root_.child(entry.name);
    if (button && button->child(0)) {
      button->child(0)->setText(host_.localization.textOr(entry.key, entry.key));
    }
  }
  // buildViews must have run on this root, as the views are used straight from the look-up. The
  // handlers hold this object, so it has to live as long as they can be called.
  root_.child("BtnRulesPrevious")->setOnClick([this] { showPage(page_ - 1); });
  root_.child("BtnRulesNext")->setOnClick([this] { showPage(page_ + 1); });
  root_.child("BtnRulesBack")->setOnClick([this] { ExitRuleScene(); });
  SetRuleTexts();
}

void RulesScene::SetRuleTexts() {
  pages_ = RulesPages::assemble(host_.localization);
  showPage(0);
}

void RulesScene::showPage(int page) {
  // With no pages the upper bound below would be -1, under the lower bound, which std::clamp does
  // not allow.
  if (pages_.empty()) return;
  page_ = std::clamp(page, 0, pageCount() - 1);
  const RulesPages::Page& shown = pages_[static_cast<std::size_t>(page_)];
  root_.child("RulesTitle")->setText(shown.title);
  root_.child("RulesText")->setText(shown.body);
  // The index counts from 0 and the display from 1, so index 0 of five pages fills in 1 and 5.
  root_.child("RulesPage")
      ->setText(Localization::compose(host_.localization.textOr("rules_page", "%1$s / %2$s"),
                                      {std::to_string(page_ + 1), std::to_string(pageCount())}));
  // Each button is off where it has nowhere to go; with a single page both are.
  root_.child("BtnRulesPrevious")->setEnabled(page_ > 0);
  root_.child("BtnRulesNext")->setEnabled(page_ + 1 < pageCount());
}

void RulesScene::ExitRuleScene() {
  host_.scenes.requestLoad(0);
}

}  // namespace zk
