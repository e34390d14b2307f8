#pragma once
#include <string>
#include <vector>

#include "host/View.h"

namespace zk {

class BoardItem;
class GamePresenter;

// Small and big estate cards placed into the panels of the estate list and the trade views:
// colour band, the name (short), price, a tick box, the owner's mark and the board's picture
// of its buildings or mortgage.
class UIDeeds {
 public:
  static constexpr const char* kTag = "UIDeed";
  explicit UIDeeds(GamePresenter& presenter) : e(presenter) {}
  // A card at (x, y) from the parent's corner. With isShowPlayer off the tick box shows, named
  // by the board order, and ticking it adds that name to the trade's ticked estates.
  View& MakeUIDeed(const BoardItem& item, float x, float y, View& parent, bool isShowPlayer,
                   bool isShowOwner, bool isBigDeed);
  // A card of the computer player's summary, filling `spot` (absolute) in `parent`: band,
  // name and price as above, then the picture of what it does to the estate and its cost.
  View& MakeUIBotDeed(const BoardItem& item, const Rect& spot, View& parent,
                      const std::string& sprite, const std::string& cost);
  // Removes every card made here, from the panels that got them.
  void DestroyUIDeeds();
  // An estate's name for a card: the part before its comma, cut to `most` characters with
  // an ellipsis when longer.
  static std::string shortName(const std::string& name, std::size_t most = 14);

 private:
  GamePresenter& e;
  std::vector<View*> panels_;
};

}  // namespace zk
