#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "host/View.h"

namespace zk {

class Viewport;

// Pictures of the subtrees styled as cached, each as large as the output and in its format,
// with a digest of what it was drawn from. A subtree is drawn into its picture only when that
// digest changes (its views, where the input stands inside it, the size); other frames copy
// the picture, which gives the very pixels drawing the subtree would.
class KeptPictures {
 public:
  explicit KeptPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  // The views input marks now (focus, hover, pressed, open dropdown).
  using Marks = std::array<const View*, 4>;
  // Copies the subtree's picture into the output, drawing it first (with drawTree, onto the
  // table colour) when it changed; false when it cannot be kept now (something in it moves
  // with time alone, or no picture can be made), and then nothing is drawn.
  bool draw(const View& view, const Viewport& viewport, const Marks& marks, SDL_Color table,
            const std::function<void()>& drawTree);
  // Pictures of subtrees not drawn since the last call are freed.
  void beginFrame();
  void endFrame();
  // How many times a subtree was drawn into its picture.
  int redraws() const { return redraws_; }

 private:
  struct Kept {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t digest = 0;
    bool drawn = false;
    bool seen = false;
  };
  Uint32 outputFormat() const;

  SDL_Renderer* renderer_;
  std::map<const View*, Kept> kept_;
  int redraws_ = 0;
};

}  // namespace zk
