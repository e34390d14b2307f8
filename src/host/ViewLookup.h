#pragma once
#include <string>
#include <unordered_map>

#include "host/View.h"

namespace zk {

// Finds views below a root by name and remembers the answer (also "none"), so the per-frame
// lookups of the game cost a hash instead of a walk of the whole tree. Only for scenes whose
// named views are all built before the first lookup and live as long as the root (copies
// that come and go are never looked up by name).
class ViewLookup {
 public:
  explicit ViewLookup(View& root) : root_(root) {}
  View* find(const std::string& name) const {
    auto it = found_.find(name);
    if (it != found_.end()) return it->second;
    View* view = root_.find(name);
    found_.emplace(name, view);
    return view;
  }
  View& root() const { return root_; }

 private:
  View& root_;
  mutable std::unordered_map<std::string, View*> found_;
};

}  // namespace zk
