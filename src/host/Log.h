#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace zk {

// Developer lines without levels. Kept in memory (the newest few thousand) so tests can
// read them; echoed to stderr only when asked.
class Log {
 public:
  explicit Log(bool echo = false) : echo_(echo) {}
  void line(std::string text);
  void setEcho(bool echo) { echo_ = echo; }
  // A log nobody reads (the simulator's games) keeps nothing, and its callers need not make
  // the lines at all.
  void setKept(bool kept) { kept_ = kept; }
  bool wanted() const { return echo_ || kept_; }
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  static constexpr std::size_t kKeep = 4096;
  std::deque<std::string> lines_;
  bool echo_ = false;
  bool kept_ = true;
};

}  // namespace zk
