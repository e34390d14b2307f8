#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace zk {

class Files;
class Log;

// Pictures rasterised at the pixel size they are drawn at, so they stay crisp at any window
// size and on HiDPI screens. A sprite path names "<path>.svg" (or "<path>.png") under the
// assets. The SVG's own preserveAspectRatio decides whether it keeps its shape (pictures)
// or fills the box (backgrounds).
class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, const Files& files, Log& log)
      : renderer_(renderer), files_(files), log_(log) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Nullptr for an empty path, a size below one pixel, or a sprite without a readable file
  // (said once in the log).
  SDL_Texture* get(const std::string& path, int width, int height);
  // A picture made from SVG text (the window's own shapes), cached by that text and size.
  SDL_Texture* fromSvg(const std::string& svg, int width, int height);
  bool exists(const std::string& path) const;
  // Sprites asked for that have no file.
  const std::set<std::string>& missing() const { return missing_; }
  // Frees the pictures not drawn for a while.
  void endFrame();
  // Sets the root element's size to the given pixels, so the picture is laid out for
  // exactly that box; text without an <svg> element is returned unchanged.
  static std::string sized(const std::string& svg, int width, int height);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t used = 0;
  };
  SDL_Texture* rasterise(const std::string& svg, int width, int height);

  SDL_Renderer* renderer_;
  const Files& files_;
  Log& log_;
  std::uint64_t frame_ = 0;
  std::map<std::tuple<std::string, int, int>, Entry> textures_;
  std::map<std::string, std::string> sources_;
  std::set<std::string> missing_;
};

}  // namespace zk
