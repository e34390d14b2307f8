/*
 * Turns the command line into an AppOptions in one pass from left to right, and holds the help
 * text. Each option writes its field as soon as its value passes, so a repeated option keeps the
 * last value and a failed parse leaves the earlier ones already written. Rules that tie options
 * together wait until the loop is done, so they hold whatever order the options come in.
 */
#include "app/AppOptions.h"

#include <cstdlib>

namespace zk {

namespace {

// Reads the whole text as a decimal number from low to high, and leaves out alone on failure. Too
// many digits make strtoll stop at the limits of long long, which lie outside every range asked
// for here, so they fail the range check.
bool number(const std::string& text, long long low, long long high, long long& out) {
  // strtoll would read an empty text as 0 with nothing left over, and it would then pass wherever
  // 0 is allowed.
  if (text.empty()) return false;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // *end is the first character not read: "12a" stops at the a and is refused.
  if (*end || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

const char* AppOptions::usage() {
  return "usage: zelkaro [options]\n"
         "  Opens the game in a window.\n"
         "  --screenshot FILE  draw offscreen and write a PNG instead of opening a window\n"
         "  --size WxH         window or picture size in pixels (landscape, fitting the\n"
         "                     screen; 1080x1920 for a picture)\n"
         "  --scene N          scene to show (0 the menu, the first in a window; 1 the game,\n"
         "                     the first for a picture; 2 the rules; 3 the settings)\n"
         "  --seed S           seed of the game (with --screenshot: 1)\n"
         "  --turns T          throws played first by the simulator's driver (every seat a\n"
         "                     person; the preferences stay untouched)\n"
         "  --show WHAT        then play on until a view of that name\n"
         "                     is shown (Deed, JailView, PendingView, CardChance, ...), or\n"
         "                     buy (a buy offer), midgame (buildings and a mortgage on the\n"
         "                     board), end (the end of the game), log (the game log\n"
         "                     opened)\n"
         "  --edition E        with --turns or --show: world or vasteria\n"
         "  --players P        with --turns or --show: 2, 3 or 4 players\n"
         "  --bots N           with --turns or --show: computer players in seats 1 … N\n"
         "  --lang CODE        language (tr en fr de id it pt ru es pl hi)\n"
         "  --autoplay         the simulator's driver plays every seat in the window\n"
         "  --stats            print frame-time percentiles on exit\n"
         "  --frames N         stop after N frames\n"
         "  --log              echo the developer log to stderr\n"
         "  --help             this text\n";
}

bool AppOptions::parse(int argc, char** argv, AppOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i past it, so that the loop does not
    // read it as an option. What it holds is not looked at: a value may begin with dashes.
    const auto value = [&](std::string& text) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      text = argv[++i];
      return true;
    };
    std::string text;
    long long n = 0;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--stats") {
      out.stats = true;
    } else if (arg == "--autoplay") {
      out.autoplay = true;
    } else if (arg == "--log") {
      out.log = true;
    } else if (arg == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (arg == "--size") {
      if (!value(text)) return false;
      const std::size_t x = text.find('x');
      long long w = 0, h = 0;
      // For 1080x1920 the x is at 4, giving "1080" and "1920". A second x stays in the height and
      // fails there.
      if (x == std::string::npos || !number(text.substr(0, x), 64, 8192, w) ||
          !number(text.substr(x + 1), 64, 8192, h)) {
        error = "--size takes WxH, each from 64 to 8192";
        return false;
      }
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else if (arg == "--scene") {
      if (!value(text) || !number(text, 0, 3, n)) {
        // Also replaces the "needs a value" text when the value is missing.
        error = "--scene takes 0 to 3";
        return false;
      }
      out.scene = static_cast<int>(n);
    } else if (arg == "--seed") {
      if (!value(text) || !number(text, 0, 1LL << 62, n)) {
        error = "--seed takes a number";
        return false;
      }
      out.seed = static_cast<std::uint64_t>(n);
    } else if (arg == "--turns") {
      if (!value(text) || !number(text, 0, 100000, n)) {
        error = "--turns takes 0 to 100000";
        return false;
      }
      out.turns = static_cast<int>(n);
    } else if (arg == "--frames") {
      if (!value(text) || !number(text, 1, 100000000, n)) {
        error = "--frames takes a positive number";
        return false;
      }
      out.frames = static_cast<int>(n);
    } else if (arg == "--players") {
      if (!value(text) || !number(text, 2, 4, n)) {
        error = "--players takes 2, 3 or 4";
        return false;
      }
      out.players = static_cast<int>(n);
    } else if (arg == "--bots") {
      if (!value(text) || !number(text, 0, 3, n)) {
        error = "--bots takes 0 to 3";
        return false;
      }
      out.bots = static_cast<int>(n);
    } else if (arg == "--edition") {
      if (!value(text) || (text != "world" && text != "vasteria")) {
        error = "--edition takes world or vasteria";
        return false;
      }
      out.edition = text == "world" ? 0 : 1;
    } else if (arg == "--show") {
      if (!value(out.show)) return false;
    } else if (arg == "--lang") {
      if (!value(out.lang)) return false;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  // Has to come before scripted(), which reads headless: --screenshot alone makes the run a
  // scripted one.
  out.headless = out.headless || !out.screenshot.empty();
  // The optionals are tested for being given, not for their value, so --edition world (0) and
  // --bots 0 count too.
  if (!out.scripted() && (out.edition || out.players || out.bots)) {
    error = "--edition, --players and --bots go with --screenshot, --autoplay, --turns or --show";
    return false;
  }
  // Without --players four seats are assumed: --bots 3 passes, while --bots 2 with --players 2 is
  // refused.
  if (out.bots && *out.bots >= out.players.value_or(4)) {
    error = "--bots must leave seat 0 to a person: at most players - 1";
    return false;
  }
  return true;
}

}  // namespace zk
