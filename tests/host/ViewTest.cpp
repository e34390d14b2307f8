/*
 * Builds small view trees in memory and checks picking, clicking, cloning, removal by tag, change
 * notices and shortcut keys on them. The parent holds each child it adds and hands back a
 * reference, which the tests keep in order to alter single views between checks. Whether a view
 * can be clicked depends on its own handler and enabled state, and on it and its ancestors being
 * shown.
 */
#include "host/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zk {
namespace {

// The empty handler matters: hit testing passes over views without one, so a rectangle alone would
// not make this a target.
View& button(View& parent, const std::string& name, Rect rect) {
  View& view = parent.addChild(name, ViewKind::Button);
  view.setRect(rect);
  view.setOnClick([] {});
  return view;
}

TEST(ViewTest, HitTestFindsTheTopmostDeepestClickableView) {
  View root("Scene1");
  View& board = button(root, "board", {0, 0, 100, 100});
  View& square = button(board, "square", {10, 10, 20, 20});
  View& dialog = root.addChild("dialog");  // a later sibling lies on top
  dialog.setRect({0, 0, 100, 100});
  View& ok = button(dialog, "ok", {10, 10, 20, 20});
  View& decoration = root.addChild("decoration");  // no handler: takes no click
  decoration.setRect({0, 0, 100, 100});

  EXPECT_EQ(root.hitTest(15, 15), "ok");
  ok.setEnabled(false);
  // The disabled button is passed over and the dialog has no handler of its own, so the search
  // falls through to the earlier sibling, where the square lies deeper than the board.
  EXPECT_EQ(root.hitTest(15, 15), "square");
  ok.setEnabled(true);
  dialog.setShown(false);  // a hidden parent hides its children
  EXPECT_EQ(root.hitTest(15, 15), "square");
  square.setShown(false);
  EXPECT_EQ(root.hitTest(15, 15), "board");
  EXPECT_EQ(root.hitTest(50, 50), "board");
  EXPECT_EQ(root.hitTest(100, 50), std::nullopt);  // the right edge lies outside
  EXPECT_EQ(root.hitTest(-1, 50), std::nullopt);
  EXPECT_EQ(ok.hitView(15, 15), nullptr);  // asked below a hidden ancestor
  root.setShown(false);
  EXPECT_EQ(root.hitTest(50, 50), std::nullopt);
}

TEST(ViewTest, CloneCopiesTheSubtreeButNotItsHandlers) {
  View root("root");
  View& card = root.addChild("Card", ViewKind::Panel);
  card.setText("deed");
  card.setSprite("Textures/card.svg");
  card.setTint({0.5f, 0.25f, 1, 1});
  card.setRect({1, 2, 3, 4});
  card.setTag("cards");
  card.setFlag("Idle", true);
  card.setShown(false);
  card.setOnClick([] {});
  View& pick = card.addChild("Pick", ViewKind::Dropdown);
  pick.setOptions({{"one", "a.svg"}, {"two", ""}});
  pick.setSelected(1);
  pick.setOnClick([] {});
  card.addChild("Toggle", ViewKind::Toggle).setOn(true);

  // The copy has no parent and belongs to the caller until adopt moves it into a tree.
  std::unique_ptr<View> copy = card.clone("Card2");
  EXPECT_EQ(copy->name(), "Card2");
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->text(), "deed");
  EXPECT_EQ(copy->sprite(), "Textures/card.svg");
  EXPECT_EQ(copy->tint(), (Tint{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(copy->rect().w, 3);
  EXPECT_EQ(copy->tag(), "cards");
  EXPECT_TRUE(copy->flag("Idle"));
  EXPECT_FALSE(copy->isShown());
  EXPECT_FALSE(copy->hasOnClick());
  ASSERT_EQ(copy->childCount(), 2u);
  View* pickCopy = copy->child("Pick");
  ASSERT_NE(pickCopy, nullptr);
  EXPECT_EQ(pickCopy->parent(), copy.get());
  EXPECT_EQ(pickCopy->kind(), ViewKind::Dropdown);
  EXPECT_EQ(pickCopy->selected(), 1);
  EXPECT_EQ(pickCopy->options().at(0).icon, "a.svg");
  EXPECT_FALSE(pickCopy->hasOnClick());
  // Index 1 is the toggle, added second to the original, so the copied children keep their order.
  EXPECT_TRUE(copy->child(1)->isOn());

  pickCopy->setText("changed");
  // Changing the copied child leaves the original's text as it was.
  EXPECT_EQ(pick.text(), "");
  root.adopt(std::move(copy));
  EXPECT_EQ(root.find("Card2")->parent(), &root);
}

TEST(ViewTest, DestroyByTagRemovesTaggedDescendantsAtAnyDepth) {
  View root("root");
  View& list = root.addChild("list");
  list.addChild("row1").setTag("row");
  View& keep = list.addChild("keep");
  keep.addChild("row2").setTag("row");
  View& outer = list.addChild("row3");
  outer.setTag("row");
  outer.addChild("row4").setTag("row");
  root.addChild("untagged");

  EXPECT_EQ(root.destroyByTag(""), 0u);
  // Counts row1 to row4. The last lies inside row3, and it is counted although its parent is
  // removed too.
  EXPECT_EQ(root.destroyByTag("row"), 4u);
  EXPECT_EQ(list.childCount(), 1u);
  // The survivor moves from index 1 to index 0 but is still the same object, so references to
  // views that stay remain valid.
  EXPECT_EQ(list.child(0), &keep);
  EXPECT_EQ(keep.childCount(), 0u);
  EXPECT_NE(root.find("untagged"), nullptr);
  EXPECT_EQ(root.find("row4"), nullptr);
}

TEST(ViewTest, ClickRunsTheHandlerOnlyWhenVisibleEnabledAndBound) {
  View root("root");
  View& panel = root.addChild("panel");
  View& ok = panel.addChild("ok", ViewKind::Button);
  int clicks = 0;
  EXPECT_FALSE(ok.click());
  ok.setOnClick([&] { ++clicks; });
  ok.setEnabled(false);
  EXPECT_FALSE(ok.click());
  ok.setEnabled(true);
  panel.setShown(false);
  // The button itself is shown and enabled here. Its hidden parent is what blocks the click.
  EXPECT_FALSE(ok.click());
  panel.setShown(true);
  EXPECT_TRUE(ok.click());
  ok.clearOnClick();
  EXPECT_FALSE(ok.click());
  // Of the five attempts one ran the handler. The other four returned false without calling it.
  EXPECT_EQ(clicks, 1);
}

TEST(ViewTest, AHandlerMayDestroyItsOwnView) {
  View root("root");
  View& dialog = root.addChild("dialog");
  dialog.setTag("dialog");
  View& close = dialog.addChild("close", ViewKind::Button);
  int calls = 0;
  // The handler still uses a capture after destroying the view it was set on, so the click has to
  // keep the running handler alive independently of that view.
  close.setOnClick([&root, &calls] {
    root.destroyByTag("dialog");
    ++calls;
  });
  EXPECT_TRUE(close.click());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(root.childCount(), 0u);
}

TEST(ViewTest, ChangeHandlerRunsForNotifiedChangesOnly) {
  View view("input", ViewKind::TextInput);
  int changes = 0;
  view.setOnChange([&] { ++changes; });
  view.setOn(true);
  view.setOn(true, true);  // no change
  view.setOn(false, true);
  view.setValue(0.5f, true);
  view.setInput("Ada");
  view.setInput("Ada", true);  // no change
  view.setInput("Ada B", true);
  EXPECT_EQ(view.text(), "Ada B");
  view.setOptions({{"a", ""}, {"b", ""}, {"c", ""}});
  view.setSelected(2, true);
  // The four are setOn(false), setValue(0.5), setInput("Ada B") and setSelected(2). The first
  // setOn and the first setInput do change the view, but they do not ask for a notice.
  EXPECT_EQ(changes, 4);
  view.setSelected(7);  // kept within the options
  EXPECT_EQ(view.selected(), 2);
  // Three options allow 0 to 2, so -3 becomes 0. That differs from the current 2, which makes this
  // the fifth notified change.
  view.setSelected(-3, true);
  EXPECT_EQ(view.selected(), 0);
  EXPECT_EQ(changes, 5);
}

// A shortcut with an icon holds only while an image child shows that icon, and shown.
TEST(ViewTest, ShortcutsAnswerTheirKeysAndFollowTheIconShown) {
  View button("button", ViewKind::Button);
  button.addChild("Label", ViewKind::Label);
  View& icon = button.addChild("Icon", ViewKind::Image);
  button.addShortcut('r');
  button.addShortcut('b', "Textures/Deed/buy");
  EXPECT_TRUE(button.answers('r'));
  EXPECT_FALSE(button.answers('b'));
  EXPECT_FALSE(button.answers('x'));
  icon.setSprite("Textures/Deed/buy");
  EXPECT_TRUE(button.answers('b'));
  icon.setShown(false);
  EXPECT_FALSE(button.answers('b'));
  // Shown again because the clone made at the end must answer 'b' through its own copy of this
  // icon.
  icon.setShown(true);
  // A label that happens to name the sprite is no icon.
  View other("other", ViewKind::Button);
  other.addChild("Label", ViewKind::Label).setSprite("Textures/Deed/buy");
  other.addShortcut('b', "Textures/Deed/buy");
  EXPECT_FALSE(other.answers('b'));
  ViewStyle style;
  style.cached = true;
  style.angle = 9;
  button.setStyle(style);
  // Unlike click handlers, style and shortcuts are carried over to a clone.
  const auto copy = button.clone("copy");
  EXPECT_EQ(copy->style(), style);
  EXPECT_EQ(copy->shortcuts(), button.shortcuts());
  EXPECT_TRUE(copy->answers('b'));
}

}  // namespace
}  // namespace zk
