/*
 * Appends lines to a bounded queue that drops its oldest, and searches them; the echo comes first,
 * so it works even when nothing is kept.
 */
#include "Log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace zk {

void Log::line(std::string text) {
  if (echo_) std::cerr << text << '\n';
  if (!kept_) return;
  lines_.push_back(std::move(text));
  while (lines_.size() > kKeep) lines_.pop_front();
}

bool Log::contains(const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace zk
