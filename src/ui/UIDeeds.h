#pragma once
#include <string>
#include <vector>

namespace zk {

class BoardItem;
class GamePresenter;
class View;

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
