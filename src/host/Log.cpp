#include "Log.h"

#include <algorithm>
#include <iostream>

namespace zk {

void Log::line(const std::string& text) {
  lines_.push_back(text);
  while (lines_.size() > kKeep) lines_.pop_front();
  if (echo_) std::cerr << text << '\n';
}

bool Log::contains(const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace zk
