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
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  static constexpr std::size_t kKeep = 4096;
  std::deque<std::string> lines_;
  bool echo_ = false;
};

}  // namespace zk
