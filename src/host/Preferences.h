#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace zk {

class Log;

// The key-value preference store: integers and texts by key, one JSON object in a file.
// Every set that changes a value is written through at once, atomically. A file that cannot
// be read as a flat object of integers and texts (or is larger than kFileLimit) is reported,
// renamed aside ("prefs.json.damaged") and the store starts empty; the damaged file is never
// overwritten.
class Preferences {
 public:
  // A real file holds a few dozen short values; this only stops a runaway one.
  static constexpr std::size_t kFileLimit = std::size_t{16} << 20;

  // What the player should be told about the file, once.
  struct Notice {
    enum class Kind { None, MovedAside, NotSaved };
    Kind kind = Kind::None;
    // MovedAside: where the old file now is; NotSaved: the file that cannot be written.
    std::string path;
  };

  // While one is alive, sets are kept in memory; the last one to end writes them once.
  class HeldWrites {
   public:
    explicit HeldWrites(Preferences& prefs) : prefs_(prefs) { ++prefs_.held_; }
    ~HeldWrites();
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;

   private:
    Preferences& prefs_;
  };

  // path "" keeps the store in memory only (tests, the simulator).
  explicit Preferences(std::string path, Log* log = nullptr);
  // $ZELKARO_HOME/config/prefs.json, else $XDG_CONFIG_HOME/zelkaro/prefs.json, else ~/.config/...
  static std::string defaultPath();

  bool hasKey(const std::string& key) const;
  // A key holding the other kind of value reads as absent.
  int getInt(const std::string& key, int fallback) const;
  std::string getText(const std::string& key, const std::string& fallback) const;
  void setInt(const std::string& key, int value);
  void setText(const std::string& key, const std::string& value);
  void remove(const std::string& key);

  // Empty when the file loaded cleanly (or did not exist).
  const std::string& loadProblem() const { return loadProblem_; }
  // The load problem, or the first failed write (each logged once).
  const Notice& notice() const { return notice_; }
  // Parses a preference file's text; false (with a reason) for anything but a flat object
  // of integers and strings.
  static bool parse(const std::string& text,
                    std::map<std::string, std::variant<int, std::string>>& out, std::string& why);
  std::string serialize() const;

 private:
  void load();
  void flush();

  std::string path_;
  Log* log_;
  std::map<std::string, std::variant<int, std::string>> values_;
  std::string loadProblem_;
  Notice notice_;
  bool writable_ = true;
  int held_ = 0;
  bool dirty_ = false;
};

}  // namespace zk
