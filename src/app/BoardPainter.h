#pragma once
#include <map>
#include <string>

#include "app/ViewRenderer.h"

namespace zk {

class GameBoardCreator;
class Localization;
class Clock;

// The game scene's own drawing: the 40 squares with their localized names, colour bands,
// prices and pictures drawn from the board model over the board picture; the pawn in each
// player's button; the dice turning while they spin.
class BoardPainter : public ViewDecorator {
 public:
  BoardPainter(const GameBoardCreator& creator, const Localization& localization,
               const Clock& clock)
      : creator_(creator), localization_(localization), clock_(clock) {}
  void afterView(const View& view, ViewRenderer& renderer) override;
  float angleOf(const View& view) override;
  bool animating() const override;

  // What square i shows as its name and its amount ("" where it shows none).
  std::string squareName(int index) const;
  std::string squareAmount(int index) const;
  // The picture of a square without a colour band ("" for the others).
  static std::string squareIcon(int type);

 private:
  void drawSquares(ViewRenderer& renderer);
  void drawCentre(ViewRenderer& renderer);
  void drawSeatPawn(const View& button, ViewRenderer& renderer);

  const GameBoardCreator& creator_;
  const Localization& localization_;
  const Clock& clock_;
  struct Spin {
    std::string sprite;
    double changed = -1;
  };
  std::map<const View*, Spin> spins_;
  static constexpr double kSpinSeconds = 0.12;
};

}  // namespace zk
