#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace zk {

// The fonts the game writes with, found through fontconfig: Noto Sans for Latin, Cyrillic
// and Greek, Noto Sans Devanagari for Hindi, DejaVu Sans for anything the first lacks. Each
// face comes regular and bold; one open font per face, weight and pixel size.
class FontSet {
 public:
  enum class Face { Main = 0, Devanagari, Fallback };
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Looks the faces up; a face that is missing is served by another one. False (with the
  // reason) when no font at all is found.
  bool load(std::string& problem);
  // Nullptr only when load() failed.
  TTF_Font* font(Face face, bool bold, int pixelSize);
  // The file serving the face (for the log and the tests).
  const std::string& file(Face face, bool bold) const;

 private:
  static std::string match(const std::string& family, bool bold);
  std::string files_[3][2];
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace zk
