/*
 * Folds what a view tree shows into one running 64-bit hash, byte by byte, so the order of the add
 * calls is part of the result.
 */
#include "app/ViewDigest.h"

namespace zk {

void ViewDigest::add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
}

void ViewDigest::add(const std::string& text) {
  // The length goes in first, so that "ab" then "c" feeds other bytes than "a" then "bc".
  add(text.size());
  add(text.data(), text.size());
}

void ViewDigest::addTree(const View& view) {
  const bool shown = view.isShown();
  add(shown);
  // A hidden view adds only its false flag; changes inside it leave the digest alone.
  if (!shown) return;
  const bool flags[4] = {view.isEnabled(), view.isOn(), view.hasOnClick(), view.isModal()};
  add(flags);
  add(view.kind());
  add(view.align());
  add(view.rect());
  add(view.tint());
  const ViewStyle& style = view.style();
  const float numbers[4] = {style.radius, style.strokeWidth, style.textUnits, style.angle};
  add(numbers);
  add(style.stroke);
  const bool styleFlags[5] = {style.bold, style.tumbles, style.cached, style.topAligned,
                              style.ellipsis};
  add(styleFlags);
  add(view.value());
  add(view.minValue());
  add(view.maxValue());
  add(view.selected());
  add(view.text());
  add(view.shortText());
  add(view.sprite());
  const bool idle = view.hasFlag("Idle") ? view.flag("Idle") : true;
  add(idle);
  add(view.options().size());
  for (const DropdownOption& option : view.options()) {
    add(option.text);
    add(option.icon);
  }
  // The count marks where this view's children end and its next sibling begins.
  add(view.childCount());
  for (const auto& child : view.children()) addTree(*child);
}

}  // namespace zk
