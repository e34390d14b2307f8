#pragma once
#include <cstddef>

#include "host/View.h"

namespace zk {

// The computer player's summary dialog: its picture and name, a heading, the small cards of
// what it builds or what it sells and mortgages to raise money, and the button a person
// presses to let it carry the plan out.
class ComputerViews {
 public:
  static constexpr const char* kDialog = "BotBuildView";
  static constexpr const char* kContent = "BotBuildDeedContent";
  static constexpr const char* kClose = "BotBuildClose";
  // The small card the dialog's cards are made from (never shown itself).
  static constexpr const char* kCard = "UIBotBuildDeed";

  static void build(View& root);
  // Where card `index` of `count` goes in the content area: three to a row while they fit,
  // more and smaller ones to a row when the plan is long, so every card stays in the area.
  static Rect cardSpot(const Rect& content, std::size_t index, std::size_t count);
};

}  // namespace zk
