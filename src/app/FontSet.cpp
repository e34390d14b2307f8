/*
 * Finds a font file for each face and weight once, in load(), and opens fonts from those files
 * only when font() is asked for them. load() has to come first: until then every path is empty and
 * font() gives null. Opened fonts stay in fonts_ and belong to this object, so callers must not
 * close them.
 */
#include "app/FontSet.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "host/TextCase.h"

namespace zk {

// TTF_CloseFont needs SDL_ttf still running, so the set must go before TTF_Quit.
FontSet::~FontSet() {
  for (auto& entry : fonts_) TTF_CloseFont(entry.second);
}

// The file fontconfig gives for the family, only when it really is that family (fontconfig
// answers every question with some font).
std::string FontSet::match(const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  if (found) {
    FcChar8* file = nullptr;
    FcChar8* foundFamily = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        lowerAscii(reinterpret_cast<const char*>(foundFamily)) == lowerAscii(family)) {
      // The string belongs to found, so it is copied before the pattern is destroyed.
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return path;
}

bool FontSet::load(std::string& problem) {
  if (!FcInit()) {
    problem = "fontconfig could not be started";
    return false;
  }
  const char* families[3] = {"Noto Sans", "Noto Sans Devanagari", "DejaVu Sans"};
  for (int face = 0; face < 3; ++face) {
    for (int bold = 0; bold < 2; ++bold) files_[face][bold] = match(families[face], bold);
  }
  // A missing weight takes the other; a missing face takes the next one found.
  for (auto& face : files_) {
    if (face[1].empty()) face[1] = face[0];
    if (face[0].empty()) face[0] = face[1];
  }
  // One row for each face, its candidates in order of preference. With only DejaVu Sans installed,
  // each row ends up at 2 and all three faces share its files.
  const int order[3][3] = {{0, 2, 1}, {1, 0, 2}, {2, 0, 1}};
  // Kept apart from files_ so that the search sees only what was really found, not a replacement
  // given to an earlier face.
  std::string chosen[3][2];
  for (int face = 0; face < 3; ++face) {
    for (int candidate : order[face]) {
      if (!files_[candidate][0].empty()) {
        chosen[face][0] = files_[candidate][0];
        chosen[face][1] = files_[candidate][1];
        break;
      }
    }
  }
  for (int face = 0; face < 3; ++face) {
    for (int bold = 0; bold < 2; ++bold) files_[face][bold] = chosen[face][bold];
  }
  if (files_[0][0].empty()) {
    problem = "no font found: install fonts-noto-core or fonts-dejavu-core";
    return false;
  }
  return true;
}

const std::string& FontSet::file(Face face, bool bold) const {
  return files_[static_cast<int>(face)][bold ? 1 : 0];
}

TTF_Font* FontSet::font(Face face, bool bold, int pixelSize) {
  // Clamped before the key is built, so sizes 400 and 900 share one open font.
  pixelSize = std::clamp(pixelSize, 4, 400);
  const auto key = std::make_tuple(static_cast<int>(face), bold, pixelSize);
  if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = file(face, bold);
  if (path.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  // A failed open is not remembered; the next call tries the file again.
  if (!font) return nullptr;
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (face == Face::Devanagari) TTF_SetFontScriptName(font, "Deva");
  fonts_[key] = font;
  return font;
}

}  // namespace zk
