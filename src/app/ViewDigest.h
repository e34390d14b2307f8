#pragma once
#include <cstdint>
#include <string>

#include "host/View.h"

namespace zk {

// A running hash of what views show: two trees with the same digest draw the same picture
// (at the same size, with the same input state).
class ViewDigest {
 public:
  void add(const void* data, std::size_t size);
  void add(const std::string& text);
  template <typename T>
  void add(const T& value) {
    add(&value, sizeof value);
  }
  // The view and everything below it that is shown.
  void addTree(const View& view);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace zk
