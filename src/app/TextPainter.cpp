/*
 * Measures, wraps and draws text that may need several font faces in one line. fit() searches for
 * a pixel size at which wrap() can set the text in a box; wrap() joins the parts that pieces()
 * yields for as long as lineWidth() allows, and draw() paints the resulting lines with textures
 * from line(). Measuring and painting both split text with runs(), so they agree on the faces.
 * Widths, fits and line textures are cached; endFrame() must run once per frame to age the
 * textures.
 */
#include "app/TextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace zk {

namespace {

// Decodes one UTF-8 sequence at pos (a broken byte reads as U+FFFD and is skipped alone).
std::uint32_t decode(const std::string& s, std::size_t& pos) {
  // Needs pos inside the string. Each way out moves pos on by at least one byte, which is what
  // ends the callers' loops.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(pos);
  // The lead byte's top bits give the count of bytes that follow. For C3 A9 the shift by 5 gives
  // 6, so one follows; the mask 1F leaves 3, and 3 shifted by 6 with 29 added is E9. A sequence
  // cut off by the end of the string counts as broken.
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

bool isDevanagari(std::uint32_t cp) {
  return (cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF) ||
         (cp >= 0x1CD0 && cp <= 0x1CFF);
}

// Spaces, joiners, digits and punctuation stay in the run they stand in.
bool isNeutral(std::uint32_t cp) {
  return cp < 0x80 ? !std::isalpha(static_cast<int>(cp)) : cp == 0x200C || cp == 0x200D;
}

}  // namespace

TextPainter::~TextPainter() {
  for (auto& entry : lines_) SDL_DestroyTexture(entry.second.texture);
}

// Splits text into stretches of one face each. A Latin word, a space, a Devanagari word, a space
// and a 5 give two runs: the first space stays with the Latin, the second space and the 5 with the
// Devanagari.
std::vector<TextPainter::Run> TextPainter::runs(const std::string& text, int pixels, bool bold) {
  std::vector<Run> out;
  TTF_Font* main = fonts_.font(FontSet::Face::Main, bold, pixels);
  TTF_Font* fallback = fonts_.font(FontSet::Face::Fallback, bold, pixels);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const std::uint32_t cp = decode(text, pos);
    FontSet::Face face = FontSet::Face::Main;
    if (isDevanagari(cp)) {
      face = FontSet::Face::Devanagari;
    } else if (!out.empty() && isNeutral(cp)) {
      // At the start there is no run to stay in, so a neutral character is chosen a face like a
      // letter.
      face = out.back().face;
    } else if (main && !TTF_GlyphIsProvided32(main, cp) && fallback &&
               TTF_GlyphIsProvided32(fallback, cp)) {
      face = FontSet::Face::Fallback;
    }
    if (out.empty() || out.back().face != face) out.push_back({face, ""});
    out.back().text.append(text, start, pos - start);
  }
  return out;
}

int TextPainter::lineWidth(const std::string& text, int pixels, bool bold) {
  const auto key = std::make_tuple(text, pixels, bold);
  if (const auto it = widths_.find(key); it != widths_.end()) return it->second;
  int total = 0;
  for (const Run& run : runs(text, pixels, bold)) {
    int w = 0, h = 0;
    // A run whose face has no font counts as zero wide, just as line() leaves it out of the
    // picture.
    if (TTF_Font* font = fonts_.font(run.face, bold, pixels)) {
      TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
    }
    total += w;
  }
  // The whole cache is dropped at the limit; results are returned by value, so no caller holds on
  // to an entry.
  if (widths_.size() > 20000) widths_.clear();
  widths_[key] = total;
  return total;
}

int TextPainter::lineHeight(const std::string& text, int pixels, bool bold) {
  int height = 0;
  if (TTF_Font* main = fonts_.font(FontSet::Face::Main, bold, pixels)) {
    height = TTF_FontLineSkip(main);
  }
  // Devanagari reaches higher and lower than Latin: its lines need more room.
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (isDevanagari(decode(text, pos))) {
      if (TTF_Font* deva = fonts_.font(FontSet::Face::Devanagari, bold, pixels)) {
        height = std::max(height, TTF_FontLineSkip(deva));
      }
      // One such character settles the height, so the rest need not be read.
      break;
    }
  }
  // At least 1 even without a font, so that line counts can be worked out by division.
  return std::max(height, 1);
}

// Sets the text at one given size and drops what does not fit, marking the loss with an ellipsis,
// where fit() would look for a smaller size.
TextFit TextPainter::shortened(const std::string& text, int boxWidth, int boxHeight, bool bold,
                               int pixels) {
  static constexpr const char* kEllipsis = "\u2026";
  TextFit out;
  out.shortened = true;
  out.pixels = pixels;
  out.lineHeight = lineHeight(text, pixels, bold);
  wrap(text, boxWidth, pixels, bold, Breaks::Anywhere, out.lines, out.width);
  // A sixth of a line may hang over: with lines of 20, a box of 57 has room for (57 + 3) / 20 = 3
  // lines and one of 56 for 2. One line is kept however low the box is.
  const std::size_t room =
      std::max(1, (boxHeight + out.lineHeight / 6) / std::max(1, out.lineHeight));
  const bool cutShort = out.lines.size() > room;
  if (cutShort) out.lines.resize(room);
  out.width = 0;
  for (std::size_t i = 0; i < out.lines.size(); ++i) {
    std::string& line = out.lines[i];
    const bool last = i + 1 == out.lines.size();
    // The last line kept stands for all the lines dropped, so it takes the ellipsis even when it
    // fits by itself.
    if ((last && cutShort) || lineWidth(line, pixels, bold) > boxWidth) {
      // Whole characters go from the end until the line and its ellipsis fit.
      while (!line.empty() && lineWidth(line + kEllipsis, pixels, bold) > boxWidth) {
        line.pop_back();
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
          line.pop_back();
        }
        if (!line.empty() && (static_cast<unsigned char>(line.back()) & 0x80)) line.pop_back();
      }
      // Trailing separators go, so that the ellipsis follows a word directly; this can only make
      // the line narrower.
      while (!line.empty() && (line.back() == ' ' || line.back() == ',' || line.back() == '-')) {
        line.pop_back();
      }
      line += kEllipsis;
    }
    out.width = std::max(out.width, lineWidth(line, pixels, bold));
  }
  // Still possible when the ellipsis alone is wider than the box.
  out.overflows = out.width > boxWidth;
  return out;
}

// Cuts a word into pieces no wider than width where possible, leaving room for the hyphen each cut
// adds. With every character 10 wide and a width of 40, "abcdefg" becomes "abc-" and "defg":
// "abcd-" would take 50, while the last piece needs no hyphen.
std::vector<std::string> TextPainter::cut(const std::string& word, int width, int pixels,
                                          bool bold) {
  std::vector<std::string> pieces;
  std::string piece;
  std::size_t pos = 0;
  while (pos < word.size()) {
    std::size_t next = pos;
    decode(word, next);
    const std::string grown = piece + word.substr(pos, next - pos);
    const bool last = next >= word.size();
    const bool hyphenated = !grown.empty() && grown.back() == '-';
    // A piece's first character is taken even when it is too wide; without that the loop would
    // never get past it.
    if (!piece.empty() &&
        lineWidth(last || hyphenated ? grown : grown + "-", pixels, bold) > width) {
      pieces.push_back(piece.back() == '-' ? piece : piece + "-");
      piece.clear();
      // The character that did not fit is not consumed: it is read again as the start of the next
      // piece.
      continue;
    }
    piece = grown;
    pos = next;
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// Splits a paragraph into unbreakable pieces, each with the joint that follows it. With marked
// breaks "well-known fact" gives "well-" with a hard joint, then "known" and "fact" with spaces;
// with breaks at spaces only, "well-known" stays whole.
std::vector<TextPainter::Piece> TextPainter::pieces(const std::string& paragraph, Breaks breaks) {
  std::vector<Piece> out;
  std::string piece;
  const auto close = [&](Joint joint) {
    if (piece.empty()) {
      // Two breaks in a row, or one at the start, join nothing: the stronger one stays.
      if (!out.empty() && joint == Joint::Space) out.back().after = Joint::Space;
      return;
    }
    out.push_back({piece, joint});
    piece.clear();
  };
  for (std::size_t pos = 0; pos < paragraph.size();) {
    const std::size_t start = pos;
    const std::uint32_t cp = decode(paragraph, pos);
    if (cp == ' ' || cp == '\t') {
      close(Joint::Space);
    } else if (cp == kSoftHyphen) {
      // The soft hyphen itself is dropped in either case; wrap() shows a hyphen if the line ends
      // there.
      if (breaks != Breaks::Spaces) close(Joint::Soft);
    } else {
      piece.append(paragraph, start, pos - start);
      // After a hyphen between letters the line may break, keeping the hyphen.
      const bool between = cp == '-' && piece.size() > 1 && pos < paragraph.size() &&
                           paragraph[pos] != ' ' && paragraph[pos] != '-';
      if (between && breaks != Breaks::Spaces) close(Joint::Hard);
    }
  }
  // The last piece ends in a space joint, so no hyphen is shown after it.
  close(Joint::Space);
  return out;
}

// Fills lines greedily, paragraph by paragraph. Returns false at the first piece too wide for a
// line of its own, unless breaks are allowed anywhere; lines and widest then cover only the text
// before it.
bool TextPainter::wrap(const std::string& text, int width, int pixels, bool bold, Breaks breaks,
                       std::vector<std::string>& lines, int& widest) {
  lines.clear();
  widest = 0;
  const auto finish = [&](const std::string& line) {
    lines.push_back(line);
    widest = std::max(widest, lineWidth(line, pixels, bold));
  };
  std::stringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph, '\n')) {
    std::string line;
    Joint before = Joint::Space;  // what joins the line so far to the next piece
    for (const Piece& piece : pieces(paragraph, breaks)) {
      const auto shown = [](const std::string& s, Joint after) {
        return after == Joint::Soft ? s + "-" : s;
      };
      // Runs of spaces come out as one, and pieces split at a hyphen are joined again with nothing
      // between.
      std::string grown = line.empty()             ? piece.text
                          : before == Joint::Space ? line + " " + piece.text
                                                   : line + piece.text;
      // Measured with the hyphen the line would show if it ended after this piece, so it still
      // fits when the next piece does not.
      if (lineWidth(shown(grown, piece.after), pixels, bold) <= width) {
        line = std::move(grown);
        before = piece.after;
        continue;
      }
      if (!line.empty()) {
        finish(shown(line, before));
        line.clear();
      }
      if (lineWidth(shown(piece.text, piece.after), pixels, bold) <= width) {
        line = piece.text;
      } else if (breaks != Breaks::Anywhere) {
        return false;
      } else {
        std::vector<std::string> cuts = cut(piece.text, width, pixels, bold);
        // The last cut stays open as the current line, so the following pieces can share it.
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) finish(cuts[i]);
        line = cuts.empty() ? "" : cuts.back();
      }
      before = piece.after;
    }
    // An empty paragraph adds an empty line, which keeps blank lines in the text.
    finish(line);
  }
  return true;
}

TextFit TextPainter::fit(const std::string& text, int boxWidth, int boxHeight, bool bold,
                         int maxPixels, int minPixels) {
  // Keeps the range from being empty, so the search makes at least one attempt.
  minPixels = std::max(minPixels, 4);
  maxPixels = std::max(maxPixels, minPixels);
  const auto key = std::make_tuple(text, boxWidth, boxHeight, bold, maxPixels, minPixels);
  if (const auto it = fits_.find(key); it != fits_.end()) return it->second;
  const auto tryAt = [&](int pixels, Breaks breaks, TextFit& out) {
    out.pixels = pixels;
    out.lineHeight = lineHeight(text, pixels, bold);
    const bool words = wrap(text, boxWidth, pixels, bold, breaks, out.lines, out.width);
    // The last line needs only its glyphs' height, not the gap below it.
    const int height = static_cast<int>(out.lines.size()) * out.lineHeight;
    // Two lines of 24 make 48 and pass in a box 44 high, since a sixth of a line, 4, may hang
    // over.
    return words && height <= boxHeight + out.lineHeight / 6;
  };
  // The largest size at which the text fits with these breaks. Fitting gets harder as the
  // size grows, so it is found by bisection.
  const auto largest = [&](Breaks breaks, TextFit& out) {
    bool any = false;
    int low = minPixels, high = maxPixels;
    // Each success raises low, so the last one stored is the largest. From 10 to 40 with 22 the
    // largest that fits, it tries 25, 17, 21, 23 and 22. With no success, out is left as it was.
    while (low <= high) {
      const int mid = (low + high) / 2;
      TextFit attempt;
      if (tryAt(mid, breaks, attempt)) {
        out = attempt;
        any = true;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    return any;
  };
  TextFit best;
  bool found = largest(Breaks::Spaces, best);
  // Whole words win unless breaking them at their marked points sets the text clearly
  // larger: a long name shrunk to the smallest size reads worse than one hyphenated.
  const bool marked =
      text.find(kSoftHyphenUtf8) != std::string::npos || text.find('-') != std::string::npos;
  TextFit broken;
  // The second search is skipped when whole words already reach the largest size. Broken words
  // must be more than a ninth... an eighth larger: against 16 pixels, 18 loses (144 is not above
  // 144) and 19 wins.
  if (marked && (!found || best.pixels < maxPixels) && largest(Breaks::Marked, broken) &&
      (!found || broken.pixels * 8 > best.pixels * 9)) {
    best = broken;
    found = true;
  }
  if (!found) {
    // The attempt fills best whatever it returns. The overflow mark makes draw() keep the start of
    // a wide line inside the box.
    tryAt(minPixels, Breaks::Anywhere, best);
    best.overflows = true;
  }
  if (fits_.size() > 5000) fits_.clear();
  fits_[key] = best;
  return best;
}

// Returns the cached picture of one line, making it on first use. The reference points into the
// map and holds until endFrame() erases the entry. Empty text, or text that could not be rendered,
// gives an entry without a texture, which draw() checks for.
TextPainter::Line& TextPainter::line(const std::string& text, int pixels, bool bold) {
  const auto key = std::make_tuple(text, pixels, bold);
  Line& entry = lines_[key];
  entry.used = frame_;
  if (entry.texture || text.empty()) return entry;
  // Rendered white, so that the colour set in draw() can tint one texture to any colour.
  const SDL_Color white = {255, 255, 255, 255};
  std::vector<SDL_Surface*> parts;
  std::vector<int> ascents;
  int width = 0, ascent = 0, descent = 0;
  for (const Run& run : runs(text, pixels, bold)) {
    TTF_Font* font = fonts_.font(run.face, bold, pixels);
    SDL_Surface* part = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), white) : nullptr;
    if (!part) continue;
    parts.push_back(part);
    ascents.push_back(TTF_FontAscent(font));
    ascent = std::max(ascent, TTF_FontAscent(font));
    // The part below the baseline is the surface's height less its ascent; the tallest reach above
    // and below together give the line's height.
    descent = std::max(descent, part->h - TTF_FontAscent(font));
    width += part->w;
  }
  if (!parts.empty() && width > 0) {
    SDL_Surface* whole =
        SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
    if (whole) {
      SDL_FillRect(whole, nullptr, 0);
      int x = 0;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        // The faces share one baseline.
        SDL_Rect at = {x, ascent - ascents[i], parts[i]->w, parts[i]->h};
        // Copies alpha as it is; blending onto the transparent surface would alter it.
        SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
        SDL_BlitSurface(parts[i], nullptr, whole, &at);
        x += parts[i]->w;
      }
      entry.texture = SDL_CreateTextureFromSurface(renderer_, whole);
      entry.w = whole->w;
      entry.h = whole->h;
      SDL_FreeSurface(whole);
    }
  }
  // The parts are freed here even when the joined surface could not be made.
  for (SDL_Surface* part : parts) SDL_FreeSurface(part);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

void TextPainter::draw(const TextFit& fit, const SDL_Rect& box, TextAlign align, SDL_Color color,
                       bool bold, bool top) {
  if (fit.lines.empty()) return;
  const int total = static_cast<int>(fit.lines.size()) * fit.lineHeight;
  // Text taller than the box makes the offset negative, so it sticks out equally above and below.
  int y = top ? box.y : box.y + (box.h - total) / 2;
  for (const std::string& text : fit.lines) {
    Line& entry = line(text, fit.pixels, bold);
    if (entry.texture) {
      int x = box.x + (box.w - entry.w) / 2;
      if (align == TextAlign::Left) x = box.x;
      if (align == TextAlign::Right) x = box.x + box.w - entry.w;
      if (fit.overflows) x = std::max(x, box.x);
      // The glyph box is a little taller than the line; centre it on the line.
      SDL_Rect at = {x, y + (fit.lineHeight - entry.h) / 2, entry.w, entry.h};
      // The texture is shared by all uses of the same line, so colour and alpha are set again
      // before every copy.
      SDL_SetTextureColorMod(entry.texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(entry.texture, color.a);
      SDL_RenderCopy(renderer_, entry.texture, nullptr, &at);
    }
    // Lines without a texture still take their height, which leaves the gap for blank ones.
    y += fit.lineHeight;
  }
}

void TextPainter::endFrame() {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // Textures unused for more than 240 frames go; a line drawn again later is simply rendered
    // anew.
    if (frame_ - it->second.used > 240) {
      SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zk
