/*
 * Turns SVG and PNG sources into textures and keeps them by source and pixel size. get() looks a
 * path up among the assets and fromSvg() takes the SVG text itself; both share one map and
 * rasterise(), which first has sized() rewrite the root tag. Each use stamps the entry with the
 * current frame, and endFrame() advances that count and destroys entries left unused. Callers
 * borrow the textures and must not destroy them.
 */
#include "app/SpriteCache.h"

#include <SDL_image.h>

#include <cstring>
#include <regex>

#include "host/Files.h"
#include "host/Log.h"

namespace zk {

SpriteCache::~SpriteCache() {
  for (auto& entry : textures_) SDL_DestroyTexture(entry.second.texture);
}

bool SpriteCache::exists(const std::string& path) const {
  return files_.resourceExists(path + ".svg") || files_.resourceExists(path + ".png");
}

std::string SpriteCache::sized(const std::string& svg, int width, int height) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string::npos) return svg;
  const std::size_t close = svg.find('>', open);
  if (close == std::string::npos) return svg;
  // The leading space in the pattern keeps names such as stroke-width from matching. A root tag
  // with width="10" viewBox="0 0 10 10" asked for at 64 by 32 keeps its viewBox and ends in
  // width="64" height="32".
  static const std::regex size(R"(\s(width|height)\s*=\s*("[^"]*"|'[^']*'))");
  std::string tag = std::regex_replace(svg.substr(open, close - open), size, "");
  tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
  return svg.substr(0, open) + tag + svg.substr(close);
}

namespace {

// Whether every pixel is opaque: such pictures are copied without blending, which is much
// faster for the software renderer.
bool opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  // A surface that cannot be locked counts as not opaque: blending costs time but draws it
  // correctly.
  if (SDL_LockSurface(surface) != 0) return false;
  bool all = true;
  for (int y = 0; y < surface->h && all; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w && all; ++x) {
      Uint32 pixel = 0;
      // Steps four bytes a pixel, so the caller must check the pixel size first, as toTexture
      // does.
      std::memcpy(&pixel, row + x * 4, 4);
      all = (pixel & surface->format->Amask) == surface->format->Amask;
    }
  }
  SDL_UnlockSurface(surface);
  return all;
}

// The surface stays the caller's to free, whether or not a texture comes back.
SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) {
    const bool solid = surface->format->BytesPerPixel == 4 && opaque(surface);
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  return texture;
}

}  // namespace

SDL_Texture* SpriteCache::rasterise(const std::string& svg, int width, int height) {
  const std::string text = sized(svg, width, height);
  // SDL reads this memory in place, so the text must live until the source is closed.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
  if (source) SDL_RWclose(source);
  if (!surface) return nullptr;
  SDL_Texture* texture = toTexture(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture* SpriteCache::fromSvg(const std::string& svg, int width, int height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return nullptr;
  // The entry is made before rasterising; if that fails it stays without a texture and the next
  // call tries again.
  Entry& entry = textures_[{svg, width, height}];
  entry.used = frame_;
  if (!entry.texture) entry.texture = rasterise(svg, width, height);
  return entry.texture;
}

SDL_Texture* SpriteCache::get(const std::string& path, int width, int height) {
  if (path.empty() || width < 1 || height < 1 || width > 8192 || height > 8192) return nullptr;
  // Failure is remembered by path, not by size, so a bad sprite costs no further file reads or log
  // lines.
  if (missing_.count(path)) return nullptr;
  // The prefix keeps paths apart from the SVG texts that share the map.
  const auto key = std::make_tuple("@" + path, width, height);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Texture* texture = nullptr;
  // The SVG text is kept, so a new window size rasterises again without reading the file.
  auto source = sources_.find(path);
  if (source == sources_.end()) {
    if (auto svg = files_.readResource(path + ".svg")) {
      source = sources_.emplace(path, *svg).first;
    }
  }
  if (source != sources_.end()) {
    texture = rasterise(source->second, width, height);
  } else if (auto png = files_.readResource(path + ".png")) {
    SDL_RWops* rw = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
    // The 1 hands the source over: SDL_image closes it even when loading fails.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (surface) {
      texture = toTexture(renderer_, surface);
      SDL_FreeSurface(surface);
    }
  }
  if (!texture) {
    missing_.insert(path);
    log_.line("sprite " + path + " has no readable picture; it is left out");
    return nullptr;
  }
  textures_[key] = {texture, frame_};
  return texture;
}

void SpriteCache::endFrame() {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A texture last used in frame 10 goes when the count reaches 251.
    if (frame_ - it->second.used > 240) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zk
