#pragma once
#include <string>

#include "host/ViewLookup.h"
#include "model/Player.h"

namespace zk {

class Board;
class BoardItem;

// The marks the board shows on its squares: the owner's colour and shape, the building or
// mortgage picture. Finds its views by name under the game scene; a missing view leaves the
// square undrawn.
class BoardView {
 public:
  explicit BoardView(View& scene) : views_(scene) {}
  static Tint colorTint(Color color);

  // Shows the marker tinted by the player's colour; none hides it.
  void setItemOwnerRectangle(const BoardItem& item, const Player* player);
  void setItemOwnerRectangle(const BoardItem& item);
  void removeItemOwnerSprite(const BoardItem& item);
  // Hides the markers of every square the player owns.
  void detachItemOwnerRectangle(const Board& board, const Player& player);

  // The building picture of the square's level in the given style folder ("CLASSIC", …);
  // a square back at no building shows nothing.
  void drawBuildingImage(const std::string& style, BoardItem& item);
  // The mortgage picture, when the square or its group is mortgaged.
  void drawMortgageImage(BoardItem& item);
  void DetachItemMortgageOrHomeSprite(BoardItem& item);
  static std::string buildingKind(BuildingType type);
  // The picture of `type` buildings in the style's folder and the owner's colour.
  static std::string buildingSprite(const std::string& style, BuildingType type, Color color);

 private:
  View* marker(const BoardItem& item) const;
  View* picture(const BoardItem& item) const;
  void paintMarker(const BoardItem& item, const Player* player);
  ViewLookup views_;
};

}  // namespace zk
