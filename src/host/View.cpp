/*
 * Builds, searches, copies and prunes a tree of views, and turns clicks, value changes and points
 * into handler calls and hits. A parent owns its children through children_, while parent_ is a
 * plain back pointer set in adopt, so searches and hit tests walk down and isVisible walks up. The
 * value setters store the new value before they notify, so a change handler already reads the new
 * state.
 */
#include "View.h"

#include <algorithm>
#include <stdexcept>

namespace zk {

View::View(std::string name, ViewKind kind) : name_(std::move(name)), kind_(kind) {}

View& View::addChild(std::string name, ViewKind kind) {
  return adopt(std::make_unique<View>(std::move(name), kind));
}

View& View::adopt(std::unique_ptr<View> child) {
  if (!child) throw std::invalid_argument("View::adopt: no view given");
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The reference stays good when children_ grows later: the vector moves its pointers, not the
  // views.
  return *children_.back();
}

View* View::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

View* View::child(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

View* View::find(const std::string& name) {
  return const_cast<View*>(static_cast<const View*>(this)->find(name));
}

const View* View::find(const std::string& name) const {
  if (name_ == name) return this;
  for (const auto& c : children_) {
    if (const View* found = c->find(name)) return found;
  }
  return nullptr;
}

// Copies field by field, so a field added to the class must be added here too. Children keep their
// own names, and only the top gets the new one. The change handler stays behind like the click
// handler.
std::unique_ptr<View> View::clone(const std::string& newName) const {
  auto copy = std::make_unique<View>(newName, kind_);
  copy->shown_ = shown_;
  copy->enabled_ = enabled_;
  copy->text_ = text_;
  copy->shortText_ = shortText_;
  copy->sprite_ = sprite_;
  copy->tint_ = tint_;
  copy->rect_ = rect_;
  copy->tag_ = tag_;
  copy->align_ = align_;
  copy->style_ = style_;
  copy->shortcuts_ = shortcuts_;
  copy->modal_ = modal_;
  copy->flags_ = flags_;
  copy->on_ = on_;
  copy->value_ = value_;
  copy->min_ = min_;
  copy->max_ = max_;
  copy->options_ = options_;
  copy->selected_ = selected_;
  for (const auto& c : children_) copy->adopt(c->clone(c->name_));
  return copy;
}

bool View::answers(char key) const {
  for (const Shortcut& shortcut : shortcuts_) {
    if (shortcut.key != key) continue;
    if (shortcut.icon.empty()) return true;
    for (const auto& c : children_) {
      // Looks at direct children only. A shortcut whose icon is not found does not end the search,
      // since a later one may use the same key.
      if (c->kind_ == ViewKind::Image && c->shown_ && c->sprite_ == shortcut.icon) return true;
    }
  }
  return false;
}

std::size_t View::destroyByTag(const std::string& tag) {
  // An empty tag would match every untagged view.
  if (tag.empty()) return 0;
  std::size_t gone = 0;
  for (auto it = children_.begin(); it != children_.end();) {
    View& c = **it;
    if (c.tag_ == tag) {
      // Counted before the erase, which frees the whole subtree. A tagged child with two tagged
      // views and one untagged view below it counts 3, though four views go.
      gone += 1 + c.destroyByTag(tag);
      it = children_.erase(it);
    } else {
      gone += c.destroyByTag(tag);
      ++it;
    }
  }
  return gone;
}

void View::moveBy(float dx, float dy) {
  rect_.x += dx;
  rect_.y += dy;
  for (const auto& c : children_) c->moveBy(dx, dy);
}

void View::removeChild(const View* child) {
  std::erase_if(children_, [&](const std::unique_ptr<View>& c) { return c.get() == child; });
}

bool View::isVisible() const {
  for (const View* v = this; v != nullptr; v = v->parent_) {
    if (!v->shown_) return false;
  }
  return true;
}

bool View::flag(const std::string& flag) const {
  const auto it = flags_.find(flag);
  return it != flags_.end() && it->second;
}

bool View::click() {
  if (!isClickable()) return false;
  // A copy: the handler may destroy this view (a dialog's button closing its dialog).
  const std::function<void()> handler = onClick_;
  handler();
  return true;
}

void View::notifyChange() {
  if (!onChange_) return;
  // Copied as in click(), so the handler may replace itself or destroy this view while it runs.
  const std::function<void()> handler = onChange_;
  handler();
}

void View::setOn(bool on, bool notify) {
  const bool changed = on_ != on;
  on_ = on;
  if (notify && changed) notifyChange();
}

void View::setValue(float value, bool notify) {
  const bool changed = value_ != value;
  value_ = value;
  if (notify && changed) notifyChange();
}

void View::setSelected(int index, bool notify) {
  // Clamped before the comparison: with three options 7 becomes 2, and nothing is notified if 2
  // was already selected. Without options the index is kept as given.
  if (!options_.empty()) index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = selected_ != index;
  selected_ = index;
  if (notify && changed) notifyChange();
}

void View::setInput(std::string text, bool notify) {
  const bool changed = text_ != text;
  text_ = std::move(text);
  if (notify && changed) notifyChange();
}

std::optional<std::string> View::hitTest(float x, float y) const {
  const View* hit = hitView(x, y);
  if (hit == nullptr) return std::nullopt;
  return hit->name_;
}

const View* View::hitView(float x, float y) const {
  // Ancestors are checked once here; hitBelow then needs only the shown_ of each view on its way
  // down.
  return isVisible() ? hitBelow(x, y) : nullptr;
}

const View* View::hitBelow(float x, float y) const {
  if (!shown_) return nullptr;
  // Later children are drawn over earlier ones, and children over their parent.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (const View* hit = (*it)->hitBelow(x, y)) return hit;
    // A shown modal child that was not hit ends the search here, so its earlier siblings and this
    // view are not tried.
    if ((*it)->modal_ && (*it)->shown_) return nullptr;
  }
  // The rectangle is tested for this view alone, so a child lying outside its parent can still be
  // hit.
  return hasOnClick() && enabled_ && rect_.contains(x, y) ? this : nullptr;
}

}  // namespace zk
