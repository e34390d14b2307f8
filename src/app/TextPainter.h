#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/FontSet.h"
#include "host/View.h"

namespace zk {

// How a text is set into a box: the largest pixel size, at most maxPixels, at which it fits
// on one line or wrapped at spaces (explicit line breaks kept). Words also break at their
// marked points (a soft hyphen, U+00AD, shown as a hyphen where the line breaks and not at
// all elsewhere; or after a hyphen between letters) when that lets the text be set clearly
// larger. overflows is true when even that fits at no size down to minPixels; the text is
// then set at minPixels, its words cut wherever the box ends, and clipped.
struct TextFit {
  int pixels = 0;
  int lineHeight = 0;
  std::vector<std::string> lines;
  int width = 0;  // of the widest line
  bool overflows = false;
  // Cut to its box with an ellipsis.
  bool shortened = false;
};

// Measures, shapes and draws text. Each run of a line goes to the face that has its glyphs
// (Devanagari to its own face, shaped by HarfBuzz with its script), so mixed texts render
// whole. Lines are kept as white textures and tinted when drawn.
class TextPainter {
 public:
  static constexpr std::uint32_t kSoftHyphen = 0xAD;
  static constexpr const char* kSoftHyphenUtf8 = "\xC2\xAD";

  TextPainter(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  TextFit fit(const std::string& text, int boxWidth, int boxHeight, bool bold, int maxPixels,
              int minPixels);
  // Draws the fitted text centred vertically in the box, each line aligned as asked.
  void draw(const TextFit& fit, const SDL_Rect& box, TextAlign align, SDL_Color color, bool bold,
            bool top = false);
  // The text at that size cut to the box: words too long broken where the box ends, the
  // lines that fit, the last one ending in an ellipsis where text was left out.
  TextFit shortened(const std::string& text, int boxWidth, int boxHeight, bool bold, int pixels);
  int lineWidth(const std::string& line, int pixels, bool bold);
  int lineHeight(const std::string& text, int pixels, bool bold);
  // Frees the lines not drawn for a while.
  void endFrame();

 private:
  struct Run {
    FontSet::Face face;
    std::string text;
  };
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  std::vector<Run> runs(const std::string& line, int pixels, bool bold);
  // Where a line may break: at spaces only, also at a word's marked points, or (the last
  // resort) anywhere in a word too long for the box.
  enum class Breaks { Spaces, Marked, Anywhere };
  // What ends a piece of a paragraph: a space, a soft hyphen, or a hyphen of the text.
  enum class Joint { Space, Soft, Hard };
  struct Piece {
    std::string text;
    Joint after;
  };
  static std::vector<Piece> pieces(const std::string& paragraph, Breaks breaks);
  // Greedy wrap at the breaks allowed; false when a piece is wider than the box, unless
  // any break is allowed, which cuts such a piece, with a hyphen, where the box ends.
  bool wrap(const std::string& text, int width, int pixels, bool bold, Breaks breaks,
            std::vector<std::string>& lines, int& widest);
  std::vector<std::string> cut(const std::string& word, int width, int pixels, bool bold);
  Line& line(const std::string& text, int pixels, bool bold);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::uint64_t frame_ = 0;
  std::map<std::tuple<std::string, int, bool>, Line> lines_;
  std::map<std::tuple<std::string, int, bool>, int> widths_;
  std::map<std::tuple<std::string, int, int, bool, int, int>, TextFit> fits_;
};

}  // namespace zk
