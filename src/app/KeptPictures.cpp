/*
 * Serves a subtree from a texture held per view, so that an unchanged one costs a digest and a
 * copy. draw() gets the digest from stillDigest, makes or remakes the texture when the output's
 * size differs, redraws it when the digest differs, and copies the subtree's rectangle to the
 * current render target. A frame calls beginFrame, then draw for its subtrees, then endFrame: the
 * seen flags set in between decide which textures survive. The textures belong to the map and go
 * with it.
 */
#include "app/KeptPictures.h"

#include "app/ViewDigest.h"
#include "app/Viewport.h"

namespace zk {

namespace {

// What the subtree shows now; false when something in it moves with time alone.
bool stillDigest(const View& view, const Viewport& viewport, const KeptPictures::Marks& marks,
                 std::uint64_t& digest) {
  bool still = true;
  std::function<void(const View&)> walk = [&](const View& v) {
    // Hidden views are skipped with their children, so movement inside them does not stop the
    // subtree from being kept.
    if (!v.isShown() || !still) return;
    const bool rising = v.hasFlag("Idle") && !v.flag("Idle");
    // The first mark is the focus: a text input counts as moving only while it has it.
    const bool typing = &v == marks[0] && v.kind() == ViewKind::TextInput;
    if (rising || typing || v.style().tumbles) still = false;
    for (const auto& child : v.children()) walk(*child);
  };
  walk(view);
  if (!still) return false;
  ViewDigest d;
  d.addTree(view);
  // Where the input stands shows too, when it stands inside.
  for (const View* marked : marks) {
    // Climbs from the mark to the root. A mark elsewhere adds null, so hover wandering over other
    // views does not cause a redraw here.
    bool inside = false;
    for (const View* v = marked; v && !inside; v = v->parent()) inside = v == &view;
    d.add(inside ? marked : nullptr);
  }
  // The picture holds the subtree at its place in the output, so a shifted origin needs a new
  // drawing even at the same size.
  d.add(viewport.scale());
  d.add(viewport.toPixelsX(0));
  d.add(viewport.toPixelsY(0));
  digest = d.value();
  return true;
}

}  // namespace

KeptPictures::~KeptPictures() {
  for (auto& entry : kept_) SDL_DestroyTexture(entry.second.texture);
}

// The render target comes before the window, because the copy goes to whichever is current.
Uint32 KeptPictures::outputFormat() const {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  } else if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
    format = SDL_GetWindowPixelFormat(window);
  }
  return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_ARGB8888} : format;
}

bool KeptPictures::draw(const View& view, const Viewport& viewport, const Marks& marks,
                        SDL_Color table, const std::function<void()>& drawTree) {
  const Rect p = viewport.toPixels(view.rect());
  const SDL_Rect at = {static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w),
                       static_cast<int>(p.h)};
  const int width = viewport.pixelWidth(), height = viewport.pixelHeight();
  std::uint64_t digest = 0;
  // Returning before the entry is marked as seen lets endFrame free a picture left from when the
  // subtree stood still.
  if (at.w < 1 || at.h < 1 || !stillDigest(view, viewport, marks, digest)) return false;
  Kept& kept = kept_[&view];
  kept.seen = true;
  if (!kept.texture || kept.width != width || kept.height != height) {
    if (kept.texture) SDL_DestroyTexture(kept.texture);
    // In the output's own format the copy back is a plain copy of memory.
    kept = {SDL_CreateTexture(renderer_, outputFormat(), SDL_TEXTUREACCESS_TARGET, width, height),
            width,
            height,
            0,
            false,
            true};
    // Second try, for an output format that cannot serve as a target.
    if (!kept.texture) {
      kept.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (!kept.texture) return false;
  }
  if (!kept.drawn || kept.digest != digest) {
    // Drawn where it lies in the output, on the bare table.
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, kept.texture) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, table.r, table.g, table.b, table.a);
    SDL_RenderFillRect(renderer_, &at);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawTree();
    SDL_SetRenderTarget(renderer_, output);
    kept.digest = digest;
    kept.drawn = true;
    ++redraws_;
  }
  // The table colour is already under the subtree, so its pixels replace the output's without
  // blending.
  SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, kept.texture, &at, &at);
  return true;
}

void KeptPictures::beginFrame() {
  for (auto& entry : kept_) entry.second.seen = false;
}

void KeptPictures::endFrame() {
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (it->second.seen) {
      ++it;
    } else {
      SDL_DestroyTexture(it->second.texture);
      it = kept_.erase(it);
    }
  }
}

}  // namespace zk
