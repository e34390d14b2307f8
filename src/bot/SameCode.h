#pragma once
#include <string>

namespace zk {

// Two texts equal. Group codes are almost always one character, and the computer player
// compares them hundreds of times per decision: those are told apart without a call to
// memcmp, which std::string's equality makes for any length.
inline bool sameCode(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  return a.size() == 1 ? a[0] == b[0] : a == b;
}

}  // namespace zk
