#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Tint {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Tint&) const = default;
};

// What a view is for the front-end; the game only reads and writes the fields.
enum class ViewKind { Panel, Label, Image, Button, Toggle, Slider, Dropdown, TextInput };

// How a label's text sits in its rectangle, across its width.
enum class TextAlign { Center, Left, Right };

// How a view is drawn where its kind's own look does not suit; the defaults change nothing.
struct ViewStyle {
  // A panel's corner radius and outline, in design units (below 0: the kind's own).
  float radius = -1;
  float strokeWidth = -1;
  Tint stroke = {0, 0, 0, 0};
  // A label's largest text size in design units (0: the kind's own), and bold type.
  float textUnits = 0;
  bool bold = false;
  // A label's lines start at the top of its rectangle instead of sitting in its middle (a
  // page of text whose length varies).
  bool topAligned = false;
  // Degrees an image is turned by.
  float angle = 0;
  // An image that tumbles for a moment whenever its sprite changes (a die being thrown).
  bool tumbles = false;
  // A subtree that changes seldom: the front-end may keep it drawn and draw it again only
  // when something in it changed. It lies on the bare table, and nothing of it reaches
  // outside its rectangle.
  bool cached = false;
  // A text that fits its box at no allowed size, in its short form neither, is cut to the box
  // with an ellipsis instead of running out of it.
  bool ellipsis = false;
  bool operator==(const ViewStyle&) const = default;
};

// A key that clicks a view, as the character it types: a lower-case letter, ' ' (Space),
// '\r' (Enter) or '\b' (Backspace). With an icon, only while the view shows that sprite in
// an image child (a button whose icon says what it does now).
struct Shortcut {
  char key = 0;
  std::string icon;
  bool operator==(const Shortcut&) const = default;
};

struct DropdownOption {
  std::string text;
  std::string icon;  // sprite path, may be empty
};

// One node of the retained view tree. Data only: it never draws. Rectangles are in the
// design space of the scene, relative to nothing (absolute), so a hit test needs no layout.
class View {
 public:
  explicit View(std::string name, ViewKind kind = ViewKind::Panel);
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  const std::string& name() const { return name_; }
  ViewKind kind() const { return kind_; }
  void setKind(ViewKind kind) { kind_ = kind; }
  View* parent() const { return parent_; }

  // Children by index and by name.
  View& addChild(std::string name, ViewKind kind = ViewKind::Panel);
  View& adopt(std::unique_ptr<View> child);
  std::size_t childCount() const { return children_.size(); }
  View* child(std::size_t index) const;
  View* child(const std::string& name) const;  // first direct child of that name
  // Depth-first search below this view (this view included) for the first of that name.
  View* find(const std::string& name);
  const View* find(const std::string& name) const;
  // A deep copy under a new name, not attached anywhere (click handlers are not copied).
  std::unique_ptr<View> clone(const std::string& newName) const;
  // Removes every descendant carrying the tag; returns how many went.
  std::size_t destroyByTag(const std::string& tag);
  void removeChild(const View* child);
  const std::vector<std::unique_ptr<View>>& children() const { return children_; }

  bool isShown() const { return shown_; }
  void setShown(bool shown) { shown_ = shown; }
  // Shown, and every ancestor shown.
  bool isVisible() const;
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // A shorter form of the text, drawn instead where the text fits its box at no allowed size.
  const std::string& shortText() const { return shortText_; }
  void setShortText(std::string text) { shortText_ = std::move(text); }
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string path) { sprite_ = std::move(path); }
  const Tint& tint() const { return tint_; }
  void setTint(Tint tint) { tint_ = tint; }
  const Rect& rect() const { return rect_; }
  void setRect(Rect rect) { rect_ = rect; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign align) { align_ = align; }
  const ViewStyle& style() const { return style_; }
  void setStyle(const ViewStyle& style) { style_ = style; }
  const std::vector<Shortcut>& shortcuts() const { return shortcuts_; }
  void addShortcut(char key, std::string icon = "") {
    shortcuts_.push_back({key, std::move(icon)});
  }
  // True when one of its shortcuts is that key and the icon it asks for (if any) is shown.
  bool answers(char key) const;
  // A modal view (a dialog) takes every touch while it is shown: what lies below it and
  // outside it gets none.
  bool isModal() const { return modal_; }
  void setModal(bool modal) { modal_ = modal; }
  // Moves this view and every descendant (rectangles are absolute).
  void moveBy(float dx, float dy);

  // Named bool parameters (a money label's animator has "Idle").
  // Set by the front-end on the view under the pointer.
  static constexpr const char* kHovered = "Hovered";
  void setFlag(const std::string& flag, bool value) { flags_[flag] = value; }
  bool flag(const std::string& flag) const;
  bool hasFlag(const std::string& flag) const { return flags_.count(flag) > 0; }

  // Buttons. click() runs the handler when the view is visible, enabled and has one.
  void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  void clearOnClick() { onClick_ = nullptr; }
  bool hasOnClick() const { return static_cast<bool>(onClick_); }
  bool isClickable() const { return hasOnClick() && isVisible() && isEnabled(); }
  bool click();

  // Toggles, sliders, dropdowns and text inputs keep their value here; a change made by the
  // person (setXxx with notify) calls the change handler, only when the value changes. A
  // dropdown's selection is kept within its options once it has some. A text input's text
  // is text().
  bool isOn() const { return on_; }
  void setOn(bool on, bool notify = false);
  float value() const { return value_; }
  // A slider's range.
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max) {
    min_ = min;
    max_ = max;
  }
  void setValue(float value, bool notify = false);
  const std::vector<DropdownOption>& options() const { return options_; }
  void setOptions(std::vector<DropdownOption> options) { options_ = std::move(options); }
  int selected() const { return selected_; }
  void setSelected(int index, bool notify = false);
  void setInput(std::string text, bool notify = false);
  void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  // The name of the topmost visible, clickable view under the point (later children lie
  // on top of earlier ones); none when nothing there takes a click.
  std::optional<std::string> hitTest(float x, float y) const;
  const View* hitView(float x, float y) const;

 private:
  void notifyChange();
  const View* hitBelow(float x, float y) const;

  std::string name_;
  ViewKind kind_;
  View* parent_ = nullptr;
  std::vector<std::unique_ptr<View>> children_;
  bool shown_ = true;
  bool enabled_ = true;
  std::string text_;
  std::string shortText_;
  std::string sprite_;
  Tint tint_;
  Rect rect_;
  std::string tag_;
  TextAlign align_ = TextAlign::Center;
  ViewStyle style_;
  std::vector<Shortcut> shortcuts_;
  bool modal_ = false;
  std::map<std::string, bool> flags_;
  std::function<void()> onClick_;
  std::function<void()> onChange_;
  bool on_ = false;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  std::vector<DropdownOption> options_;
  int selected_ = 0;
};

}  // namespace zk
